#pragma once

#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/TableEcole.h"

#include <QString>
#include <cstdint>

// A table whose rows name the letter and SMS templates to send (fields NumeroLettreType and
// NumeroSMSType, 0 allowed): the two keys the references reuse, and the references.
template <class T> class TXiAvecModeles : public TXiClientServeur<T> {
public:
    // The letter-template and SMS-template tables.
    TXiAvecModeles(const QString &ANomClasse, TXiClientServeur_ &ALettresTypes,
                   TXiClientServeur_ &ASMSTypes)
        : TXiClientServeur<T>(ANomClasse), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {}

    void DeclarerReferencements() override {
        TXiClientServeur<T>::DeclarerReferencements();
        this->DeclarerReferencement({QStringLiteral("NumeroLettreType")}, &FLettresTypes, true);
        this->DeclarerReferencement({QStringLiteral("NumeroSMSType")}, &FSMSTypes, true);
    }

protected:
    // Called by the table's constructor where the two keys stand among its own.
    void DeclarerIndexModeles() {
        FIndexLettreType = this->CreerIndex(false, {QStringLiteral("NumeroLettreType")});
        FIndexSMSType = this->CreerIndex(false, {QStringLiteral("NumeroSMSType")});
        this->Referencements().ProposerIndex(*FIndexLettreType);
        this->Referencements().ProposerIndex(*FIndexSMSType);
    }
    TCardinalDynArray DeLettreType(uint32_t ALettreType) const {
        return NumerosDeChamp(*FIndexLettreType, &T::NumeroLettreType, ALettreType);
    }
    TCardinalDynArray DeSMSType(uint32_t ASMSType) const {
        return NumerosDeChamp(*FIndexSMSType, &T::NumeroSMSType, ASMSType);
    }

    TXiClientServeur_ &FLettresTypes;
    TXiClientServeur_ &FSMSTypes;
    TIndexComparaison<T> *FIndexLettreType = nullptr;
    TIndexComparaison<T> *FIndexSMSType = nullptr;
};
