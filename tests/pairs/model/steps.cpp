#include "model/steps.h"
