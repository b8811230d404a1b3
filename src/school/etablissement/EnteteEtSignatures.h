#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Signature.h"
#include "school/tables/TableEcole.h"

#include <array>
#include <cstdint>

// What the print templates share: the header they name (NumeroEntete, never 0) and their
// three signatures (NumeroSignature1 to 3, 0 allowed). The four keys on them, made in that
// order, carry the references and answer who uses a signature.
template <class T> class TClesEnteteEtSignatures {
public:
    // Called where the table's keys are made, after the ones before them.
    void CreerIndex(TXiClientServeur<T> &ATable) {
        using namespace Qt::StringLiterals;
        FIndexEntete = ATable.CreerIndex(false, {u"NumeroEntete"_s});
        FIndexSignatures = {ATable.CreerIndex(false, {u"NumeroSignature1"_s}),
                            ATable.CreerIndex(false, {u"NumeroSignature2"_s}),
                            ATable.CreerIndex(false, {u"NumeroSignature3"_s})};
        ATable.Referencements().ProposerIndex(*FIndexEntete);
        for (auto *index : FIndexSignatures) ATable.Referencements().ProposerIndex(*index);
    }
    void DeclarerReferencements(TXiClientServeur<T> &ATable, TXiEntete &AEntetes,
                                TXiSignature &ASignatures) const {
        using namespace Qt::StringLiterals;
        ATable.DeclarerReferencement({u"NumeroEntete"_s}, &AEntetes, false);
        for (const QString &champ :
             {u"NumeroSignature1"_s, u"NumeroSignature2"_s, u"NumeroSignature3"_s})
            ATable.DeclarerReferencement({champ}, &ASignatures, true);
    }
    // The rows naming ASignature in position ARang (1 to 3), in index order.
    TCardinalDynArray AvecSignature(int ARang, uint32_t ASignature) const {
        static constexpr uint32_t T::*champs[] = {&T::NumeroSignature1, &T::NumeroSignature2,
                                                  &T::NumeroSignature3};
        return NumerosDeChamp(*FIndexSignatures[size_t(ARang - 1)], champs[ARang - 1], ASignature);
    }

private:
    TIndexComparaison<T> *FIndexEntete = nullptr;
    std::array<TIndexComparaison<T> *, 3> FIndexSignatures{};
};
