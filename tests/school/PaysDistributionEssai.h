#pragma once

// The distribution country a school table reads through its base's application
// information.

#include "core/systeme/InformationApplicationTest.h"
#include "data/base/BaseXi.h"

// Replaces ABase's application-information service by one answering APays.
inline void DefinirPaysDistribution(TBaseXi &ABase, TypePaysDistribution APays) {
    const TPtr<TInformationApplicationTest> i = Creer<TInformationApplicationTest>();
    i->FPays = APays;
    ABase.DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
    ABase.DictionnaireExtensions().AjouterExtension(IInformationApplication::IID,
                                                    TPtr<IInterface>(i->CommeInterface()));
}

// Leaves ABase without the service: the tables then count it as French.
inline void RetirerInformationApplication(TBaseXi &ABase) {
    ABase.DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
}
