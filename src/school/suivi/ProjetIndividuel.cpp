/*
 * Keeps the kinds of support arrangement, with a unique label and at most one row for each
 * national origin. The base constructor builds the indexes, and the derived class decides through
 * ModeIndexOrigineCreation which rows enter the origin index. A set of protected numbers, filled
 * by ProtegerProjet, overrides the usual answers on whether a row may be changed or deleted.
 */
#include "school/suivi/ProjetIndividuel.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiProjetIndividuel_Base::TXiProjetIndividuel_Base() : TXiClientServeur(u"TXiProjetIndividuel"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda delays the virtual call until a row is indexed. The method is pure in this class,
    // so it must not be called while this constructor runs.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeProjetIndividuel>(
            [this](const TypeProjetIndividuel &A) { return ModeIndexOrigineCreation(A); }),
        {u"OrigineCreation"_s});
    FIndexPublicationLibelle = CreerIndex(false, {u"PublicationBulletin"_s, u"Libelle"_s});
}

TypeModeIndexation
TXiProjetIndividuel::ModeIndexOrigineCreation(const TypeProjetIndividuel &ARecord) const {
    return ARecord.OrigineCreation == OCPrI_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                        : TypeModeIndexation::modeUnique;
}

// Clearing comes first, or it would wipe the values set after it. The origin must then be set
// explicitly, since ordinal 0 is OCPrI_PAI, a national arrangement that may exist only once.
void TXiProjetIndividuel::ValeursParDefautDe(TypeProjetIndividuel &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPrI_Utilisateur;
    ARecord.PublicationBulletin = true;
}

bool TXiProjetIndividuel::EstModifiable(uint32_t ANumero) const {
    return !FProteges.Contains(ANumero) && TXiProjetIndividuel_Base::EstModifiable(ANumero);
}

bool TXiProjetIndividuel::EstSupprimable(uint32_t ANumero) const {
    return !FProteges.Contains(ANumero) && TXiProjetIndividuel_Base::EstSupprimable(ANumero);
}

void TXiProjetIndividuel::ProtegerProjet(uint32_t ANumero) {
    if (Get(ANumero)) FProteges.Add(ANumero);
}

// User-made rows are left out of this index, so the user's origin finds nothing however many such
// rows exist.
uint32_t TXiProjetIndividuel::NumeroDeOrigine(TypeOrigineCreationProjetIndividuel AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiProjetIndividuel::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeProjetIndividuel::Libelle, ALibelle);
}

QString TXiProjetIndividuel::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuel::Libelle);
}
