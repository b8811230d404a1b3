/*
 * Keeps the table of sanction kinds and, beside it, the fixed list of predefined kinds with their
 * labels and genre. The free functions look an origin up in that list and need no table, while the
 * methods read the rows through the indexes built in the constructor, or by a plain scan for a
 * label typed by hand or imported. Rows of a predefined origin are locked against change and
 * deletion. The links to letter and SMS templates are handled by the base class shared with the
 * other kinds that have templates.
 */
#include "school/viescolaire/NatureSanction.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include <iterator>

using namespace Qt::StringLiterals;

// The first two arguments are joined to name the object: TableVuz_NatureSanction and RS_Blame give
// TableVuz_NatureSanction_RS_Blame, whose address the list below takes. These declarations
// therefore have to come before it.
TAV_RESSOURCE(TableVuz_NatureSanction, RS_Avertissement, "Avertissement")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_Blame, "Blâme")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_ExclusionTemporaireEtablissement,
              "Exclusion temporaire de l'établissement")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_ExclusionTemporaireClasse,
              "Exclusion temporaire de la classe")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_ExclusionDefinitive, "Exclusion définitive")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_ExclusionInternat, "Exclusion Internat")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_ExclusionDemiPension, "Exclusion DP")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_MesureResponsabilisation, "Mesure de responsabilisation")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_MesureConservatoire, "Mesure conservatoire")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_Avertissement, "Avert.")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_Blame, "Blâme")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_ExclusionTemporaireEtablissement, "Exclu étab")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_ExclusionTemporaireClasse, "Exclu classe")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_ExclusionDefinitive, "Exclu défi.")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_ExclusionInternat, "Exclu int.")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_ExclusionDP, "Exclu DP")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_Responsabilisation, "Mesure Resp.")
TAV_RESSOURCE(TableVuz_NatureSanction, RS_LibCourt_MesureConservatoire, "Mesure Cons.")

namespace {
using enum TypeOrigineCreationNatureSanction;

// Indexed by the numeric value of the origin, so the entries must stay in the order of the
// enumeration; inserting one in the middle shifts the label and genre of those after it. Entry 0
// is the user's origin, which has no label of its own. Origin value 2, for example, gives "Blâme"
// for both labels and GS_Blame.
constexpr struct {
    const TChaineRessource *Libelle;
    const TChaineRessource *LibelleCourt;
    TypeGenreSanction Genre;
} GPredefinies[] = {
    {nullptr, nullptr, GS_Autre_Sanction},
    {&TableVuz_NatureSanction_RS_Avertissement, &TableVuz_NatureSanction_RS_LibCourt_Avertissement,
     GS_Avertissement},
    {&TableVuz_NatureSanction_RS_Blame, &TableVuz_NatureSanction_RS_LibCourt_Blame, GS_Blame},
    {&TableVuz_NatureSanction_RS_ExclusionTemporaireEtablissement,
     &TableVuz_NatureSanction_RS_LibCourt_ExclusionTemporaireEtablissement,
     GS_ExclusionTemporaireEtablissement},
    {&TableVuz_NatureSanction_RS_ExclusionTemporaireClasse,
     &TableVuz_NatureSanction_RS_LibCourt_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse},
    {&TableVuz_NatureSanction_RS_ExclusionDefinitive,
     &TableVuz_NatureSanction_RS_LibCourt_ExclusionDefinitive, GS_ExclusionDefinitive},
    {&TableVuz_NatureSanction_RS_ExclusionInternat,
     &TableVuz_NatureSanction_RS_LibCourt_ExclusionInternat, GS_ExclusionInternat},
    {&TableVuz_NatureSanction_RS_ExclusionDemiPension,
     &TableVuz_NatureSanction_RS_LibCourt_ExclusionDP, GS_ExclusionDP},
    {&TableVuz_NatureSanction_RS_MesureResponsabilisation,
     &TableVuz_NatureSanction_RS_LibCourt_Responsabilisation, GS_Responsabilisation},
    {&TableVuz_NatureSanction_RS_MesureConservatoire,
     &TableVuz_NatureSanction_RS_LibCourt_MesureConservatoire, GS_MesureConservatoire},
};

// Looks the translation up at each call instead of keeping the text. A null pointer, as in entry
// 0, gives an empty string.
QString TexteDe(const TChaineRessource *AChaine) {
    return AChaine ? ChargerChaineRessourceTraduite(*AChaine) : QString();
}

// Folds just A to Z, so "BLâME" equals "Blâme" but "BLÂME" does not: Â and â are left as they are
// and differ.
bool EgauxSaufCasseAscii(const QString &A, const QString &B) {
    // The loop reads B with A's positions, so the lengths must be equal before it starts.
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A[i].unicode(), b = B[i].unicode();
        // For 'B', 0x42 - 0x41 + 0x61 gives 0x62, which is 'b'.
        if (a >= u'A' && a <= u'Z') a = char16_t(a - u'A' + u'a');
        if (b >= u'A' && b <= u'Z') b = char16_t(b - u'A' + u'a');
        if (a != b) return false;
    }
    return true;
}
} // namespace

QString LibelleNatureSanctionPredefinie(TypeOrigineCreationNatureSanction AOrigine) {
    // The bound is checked after conversion to size_t, so a negative value would turn into a huge
    // one and also give the empty string.
    return size_t(AOrigine) < std::size(GPredefinies)
               ? TexteDe(GPredefinies[size_t(AOrigine)].Libelle)
               : QString();
}

QString LibelleCourtNatureSanction(TypeOrigineCreationNatureSanction AOrigine) {
    return size_t(AOrigine) < std::size(GPredefinies)
               ? TexteDe(GPredefinies[size_t(AOrigine)].LibelleCourt)
               : QString();
}

TypeGenreSanction GenreNatureSanctionPredefinie(TypeOrigineCreationNatureSanction AOrigine) {
    // A value outside the list gets the same genre as the user's origin in entry 0.
    return size_t(AOrigine) < std::size(GPredefinies) ? GPredefinies[size_t(AOrigine)].Genre
                                                      : GS_Autre_Sanction;
}

TXiNatureSanction::TXiNatureSanction(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes)
    : TXiAvecModeles(u"TXiNatureSanction"_s, ALettresTypes, ASMSTypes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // Labels are already unique on their own, so this index adds no constraint; it orders the
    // kinds by genre, then by label.
    FIndexGenreLibelle = CreerIndex(true, {u"GenreSanction"_s, u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    DeclarerIndexModeles();
}

bool TXiNatureSanction::EstModifiable(uint32_t ANumero) const {
    const TypeNatureSanction *r = Get(ANumero);
    // The null test must come first, since r is read right after it. The call is qualified to
    // reach the base class's own check; without the qualifier it would call this override again
    // without end.
    return r && r->OrigineCreation == OCNS_Utilisateur && TXiAvecModeles::EstModifiable(ANumero);
}

bool TXiNatureSanction::EstSupprimable(uint32_t ANumero) const {
    const TypeNatureSanction *r = Get(ANumero);
    return r && r->OrigineCreation == OCNS_Utilisateur && TXiAvecModeles::EstSupprimable(ANumero);
}

void TXiNatureSanction::ValeursParDefautDe(TypeNatureSanction &ARecord) const {
    // Emptying comes first, as it would otherwise wipe the two values set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCNS_Utilisateur;
    ARecord.GenreSanction = GS_Autre_Sanction;
}

uint32_t
TXiNatureSanction::NumeroDeOrigineCreation(TypeOrigineCreationNatureSanction AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiNatureSanction::NaturesDeLettreType(uint32_t ALettreType) const {
    return DeLettreType(ALettreType);
}

TCardinalDynArray TXiNatureSanction::NaturesDeSMSType(uint32_t ASMSType) const {
    return DeSMSType(ASMSType);
}

TypeGenreSanction TXiNatureSanction::GetGenreSanction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNatureSanction::GenreSanction, GS_Autre_Sanction);
}

bool TXiNatureSanction::EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const {
    const TypeNatureSanction *r = Get(ANumero);
    // Not the same as comparing GetGenreSanction with AGenre: for a missing kind that method
    // answers GS_Autre_Sanction, whereas this test is false even for that genre.
    return r && r->GenreSanction == AGenre;
}

uint32_t TXiNatureSanction::NumeroDeLibelle(const QString &ATexte) const {
    // Walks through the rows one by one, so the cost grows with the table. Get is dereferenced
    // directly because each number comes from the table's own list.
    for (const uint32_t n : TousLesNumeros())
        if (EgauxSaufCasseAscii(Get(n)->Libelle, ATexte)) return n;
    return 0;
}
