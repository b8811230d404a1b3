#pragma once

#include "calc/EcoleCalculEssai.h"
