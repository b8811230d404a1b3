#pragma once

#include "school/tables/SignatureCP.h"

// The school's form of the signatures: the shared table as it is.
class TXiSignature : public TXiSignatureCP {
    TAV_CLASSE_XI(TXiSignature, TXiSignatureCP)
};
