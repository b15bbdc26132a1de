// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The number of CPUs this process may run on, for sizing its thread pools.
#pragma once

namespace pentaro {

// On Linux the CPUs in the process's affinity mask (taskset, cgroup cpusets),
// elsewhere, or should the mask not be readable, the hardware threads of the
// machine; never less than 1.
unsigned usableCpuCount();

} // namespace pentaro
