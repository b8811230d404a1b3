#pragma once

#include "school/tables/EnteteCP.h"

#include <QString>

// The school's form of the document headers: the shared table as it is.
class TXiEntete : public TXiEnteteCP {
    TAV_CLASSE_XI(TXiEntete, TXiEnteteCP)
public:
    // The label the default header is created with ("Principal").
    static QString LibelleEnteteParDefaut();
};
