// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A form created on first use: any use of the slot loads the form (its Load
// handler runs then, once per creation); unloading destroys it, and the next
// use creates a fresh one.
#pragma once

#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace tk {

template <class T> class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    explicit FormSlot(Factory make)
        : make_(std::move(make))
    {
    }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    T& operator()()
    {
        if (!form_) {
            form_ = make_();
            // Once the program has ended no handler runs, Load included.
            if (!form_->program().ended())
                static_cast<Form&>(*form_).load();
        }
        return *form_;
    }
    bool isLoaded() const { return form_ != nullptr; }
    T* ifLoaded() const { return form_.get(); }

    // Destroys the form. Safe from inside the form's own handler: the widget
    // is hidden now and deleted once control returns to the event loop.
    void unload()
    {
        if (!form_)
            return;
        form_->hide();
        Program& program = form_->program();
        program.dispose(std::unique_ptr<Form>(std::move(form_)));
    }

private:
    Factory make_;
    std::unique_ptr<T> form_;
};

} // namespace tk
