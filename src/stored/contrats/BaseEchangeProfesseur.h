#pragma once

#include "core/objets/Interface.h"

// Answered by the stored base of a school base exchanged with the teachers' product: the
// changes made there are the client's, and the rows the base of origin knew are marked so,
// to be sent back. It carries no operation; answering it is the whole contract.
struct IBaseEchangeProfesseur : IInterface {
    TAV_GUID("{823756EF-A841-4645-BB20-73FEA1C9DA33}")
};
