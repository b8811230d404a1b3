/*
 * Finds the school base's copy of a user group by name, by number in the users base or by
 * predefined origin. Questions about origins and user-made groups go first to the users base,
 * reached as an extension of the table's own base, and the numbers it gives are turned into copy
 * numbers by NumeroDeOriginal. Without a users base the answers are 0 or an empty list.
 */
#include "school/personnels/CopieGroupeUtilisateur.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/base/BaseXi.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TPtr<IGestionBaseUtilisateurs> ObtenirGestionBaseUtilisateurs(const TXiClientServeur_ &ATable) {
    TPtr<IGestionBaseUtilisateurs> gestion;
    if (const TBaseXi *base = ATable.BaseXi(); base && base->TryGetExtension(gestion))
        return gestion;
    return nullptr;
}

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base()
    : TXiClientServeur(u"TXiCopieGroupeUtilisateur"_s) {
    FIndexNom = CreerIndex(false, {u"Nom"_s});
    FIndexOriginal = CreerIndexNumeroOriginal(*this);
}

uint32_t TXiCopieGroupeUtilisateur::NumeroDeOriginal(uint32_t AOriginal) const {
    // Copies without source hold 0 and stay out of this index, so 0 is answered without a search.
    if (AOriginal == 0) return 0;
    return NumeroDeChamp(*FIndexOriginal, &TypeCopieGroupeUtilisateur::NumeroOriginal, AOriginal);
}

uint32_t TXiCopieGroupeUtilisateur::NumeroDeNom(const QString &ANom) const {
    return CopieDeNomPreferee(*this,
                              NumerosDeChamp(*FIndexNom, &TypeCopieGroupeUtilisateur::Nom, ANom));
}

uint32_t TXiCopieGroupeUtilisateur::NumeroOriginal(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCopieGroupeUtilisateur::NumeroOriginal);
}

uint32_t TXiCopieGroupeUtilisateur::NumeroCopieGroupePredefini(
    TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    const TPtr<IGestionBaseUtilisateurs> gestion = ObtenirGestionBaseUtilisateurs(*this);
    return gestion ? NumeroDeOriginal(gestion->NumeroGroupeDOrigine(AOrigine)) : 0;
}

TCardinalDynArray TXiCopieGroupeUtilisateur::CopiesGroupesUtilisateur() const {
    const TPtr<IGestionBaseUtilisateurs> gestion = ObtenirGestionBaseUtilisateurs(*this);
    if (!gestion) return {};
    TypeEnsembleCardinal copies;
    // Groups without copy all add the same 0, which the set holds once; callers must skip it
    // before using the numbers.
    for (const uint32_t groupe : gestion->GroupesCreesParUtilisateur())
        copies.Add(NumeroDeOriginal(groupe));
    return copies.GetItems();
}
