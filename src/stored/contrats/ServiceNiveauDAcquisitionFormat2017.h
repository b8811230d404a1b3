#pragma once

#include "core/services/InterfaceDecrite.h"

// What the acquisition levels' converter of bases older than 2017 asks of the acquisition-level
// service above: the levels' labels and abbreviations brought to their 2017 form. A refusal
// raises.
#define TAV_METHODES_IServiceNiveauDAcquisitionFormat2017(METHODE)                                 \
    METHODE(void, MajAbreviationsEtLibellesAuFormat2017,                                           \
            (ENTREE, bool, ASurChangementAnneeScolaire))
TAV_INTERFACE_DECRITE(IServiceNiveauDAcquisitionFormat2017, IInterface,
                      "{5B0E3F7A-2C19-4D86-A4E1-7F3C9D2B6A08}",
                      TAV_METHODES_IServiceNiveauDAcquisitionFormat2017)
