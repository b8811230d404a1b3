/*
 * Keeps the kinds of punishment and supplies their full and short texts. Predefined kinds have
 * texts in resources and are closed to change and deletion, while the user's kinds are open to
 * both as far as the base class agrees. The constructor sets up the indexes that the searches by
 * origin and by letter or SMS template rely on. The other readers go from a row number to its
 * fields and have a set answer for a missing row.
 */
#include "school/viescolaire/NaturePunition.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_NaturePunition, RS_ExclusionCours, "Exclusion de cours")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_Retenue, "Retenue")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_TIG, "TIG")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_DevoirsSupp, "Devoir supplémentaire")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_LibCourt_ExclusionCours, "Exclu cours")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_LibCourt_Retenue, "Retenue")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_LibCourt_TIG, "TIG")
TAV_RESSOURCE(TableVuz_NaturePunition, RS_LibCourt_DevoirsSupp, "Dev. Supp")

QString LibelleNaturePunitionPredefinie(TypeOrigineCreationNaturePunition AOrigine) {
    // The table carries no origins, so its entries must stay in the order of
    // TypeOrigineCreationNaturePunition; the null in front is for the origin that has no
    // predefined text.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_NaturePunition_RS_ExclusionCours, &TableVuz_NaturePunition_RS_Retenue,
        &TableVuz_NaturePunition_RS_TIG, &TableVuz_NaturePunition_RS_DevoirsSupp};
    return TexteRessourceDe(libelles, AOrigine);
}

QString LibelleCourtNaturePunition(TypeOrigineCreationNaturePunition AOrigine) {
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_NaturePunition_RS_LibCourt_ExclusionCours,
        &TableVuz_NaturePunition_RS_LibCourt_Retenue, &TableVuz_NaturePunition_RS_LibCourt_TIG,
        &TableVuz_NaturePunition_RS_LibCourt_DevoirsSupp};
    return TexteRessourceDe(libelles, AOrigine);
}

TXiNaturePunition::TXiNaturePunition(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes)
    : TXiAvecModeles(u"TXiNaturePunition"_s, ALettresTypes, ASMSTypes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // Labels are already unique on their own, so this index forbids nothing more; it gives the
    // labels grouped by genre.
    FIndexGenreLibelle = CreerIndex(true, {u"GenrePunition"_s, u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    DeclarerIndexModeles();
}

// A missing row is refused along with the predefined ones, before the base class is asked.
bool TXiNaturePunition::EstModifiable(uint32_t ANumero) const {
    const TypeNaturePunition *r = Get(ANumero);
    return r && r->OrigineCreation == OCNP_Utilisateur && TXiAvecModeles::EstModifiable(ANumero);
}

bool TXiNaturePunition::EstSupprimable(uint32_t ANumero) const {
    const TypeNaturePunition *r = Get(ANumero);
    return r && r->OrigineCreation == OCNP_Utilisateur && TXiAvecModeles::EstSupprimable(ANumero);
}

void TXiNaturePunition::ValeursParDefautDe(TypeNaturePunition &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCNP_Utilisateur;
    ARecord.GenrePunition = GP_Autre;
}

uint32_t
TXiNaturePunition::NumeroDeOrigineCreation(TypeOrigineCreationNaturePunition AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiNaturePunition::NumeroNatureExclusionCours() const {
    return NumeroDeOrigineCreation(OCNP_Pre_ExclusionCours);
}

TCardinalDynArray TXiNaturePunition::NaturesDeLettreType(uint32_t ALettreType) const {
    return DeLettreType(ALettreType);
}

TCardinalDynArray TXiNaturePunition::NaturesDeSMSType(uint32_t ASMSType) const {
    return DeSMSType(ASMSType);
}

bool TXiNaturePunition::GetProgrammable(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::Programmable);
}

bool TXiNaturePunition::EstGenreAutre(uint32_t ANumero) const {
    const TypeNaturePunition *r = Get(ANumero);
    return r && GenresPunitionAutre.Contient(r->GenrePunition);
}

// A missing row counts as GP_Autre here but as GP_ExclusionCours in GenrePunitionLu, so the two
// cannot be swapped.
TypeGenrePunition TXiNaturePunition::GetGenrePunition(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::GenrePunition, GP_Autre);
}

TypeGenrePunition TXiNaturePunition::GenrePunitionLu(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::GenrePunition, GP_ExclusionCours);
}

// A missing row is of no genre, not even GP_Autre, although GetGenrePunition would answer that
// value for it.
bool TXiNaturePunition::EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenre) const {
    const TypeNaturePunition *r = Get(ANumero);
    return r && r->GenrePunition == AGenre;
}

uint32_t TXiNaturePunition::GetNumeroLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::NumeroLettreType);
}

uint32_t TXiNaturePunition::GetNumeroSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::NumeroSMSType);
}

bool TXiNaturePunition::GetAvecARParent(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::AvecARParent);
}

QString TXiNaturePunition::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNaturePunition::Libelle);
}

QString TXiNaturePunition::LibelleNature(uint32_t ANumero, bool ACourt) const {
    const TypeNaturePunition *r = Get(ANumero);
    if (!r) return QString();
    // Only predefined kinds have a short text; a user's kind gives its label in both cases.
    // OCNP_Pre_ExclusionCours gives "Exclu cours" when short, before translation, and otherwise
    // the label stored in the row.
    if (ACourt && r->OrigineCreation != OCNP_Utilisateur)
        return LibelleCourtNaturePunition(r->OrigineCreation);
    return r->Libelle;
}

QString TXiNaturePunition::StrListeNatures(const TCardinalDynArray &ANumeros) const {
    QStringList libelles;
    // Order and repeats are kept, and a missing number leaves an empty entry: with 3 labelled A, 4
    // labelled B and 9 missing, the numbers 3, 9, 4 give "A, , B".
    for (const uint32_t n : ANumeros) libelles << GetLibelle(n);
    return libelles.join(u", "_s);
}
