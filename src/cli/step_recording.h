#pragma once

#include "algorithms/algorithm_steps.h"
#include "algorithms/step_observer.h"
#include "cli/algorithm_run.h"

#include <functional>

// Runs the algorithm once through `compute` with the observer that records its steps, and
// ends them with the result. The recorder only counts past largestStepCount, so a graph far
// too large costs no more than the run itself; then FileError says how many steps there
// would be, before anything is drawn or printed.
AlgorithmSteps recordSteps(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute);
