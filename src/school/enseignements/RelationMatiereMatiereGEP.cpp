/*
 * Links the school's subjects to imported national subjects and answers lookups in both
 * directions. Two unique indexes hold the same pair of fields in opposite orders, so each
 * direction reads the leading field of one of them. The queries build on each other: the links of
 * a subject give its national subjects, from which one is chosen by establishment, while the codes
 * come from the first link alone. A single number returned as 0 means that nothing was found.
 */
#include "school/enseignements/RelationMatiereMatiereGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Blanks and control characters off both ends.
QString SansBlancs(const QString &ATexte) {
    // The limit is the space character, so tabs and line ends go too but a no-break space (U+00A0)
    // stays. On a text of blanks only, debut reaches fin and the result is empty.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= u' ') ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}
} // namespace

TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base(TXiMatiere &AMatieres,
                                                                     TXiMatiereGEP &AMatieresGEP)
    : TXiClientServeur(u"TXiRelationMatiereMatiereGEP"_s), FMatieres(AMatieres),
      FMatieresGEP(AMatieresGEP) {
    // The second field also sets the order of the results: the links of one subject come by
    // increasing national subject number.
    FIndexMatiereMatiereGEP = CreerIndex(true, {u"NumeroMatiere"_s, u"NumeroMatiereGEP"_s});
    FIndexMatiereGEPMatiere = CreerIndex(true, {u"NumeroMatiereGEP"_s, u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexMatiereMatiereGEP);
    Referencements().ProposerIndex(*FIndexMatiereGEPMatiere);
}

void TXiRelationMatiereMatiereGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument agrees with the record: false for the required subject, true for the
    // national subject, which may be 0.
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroMatiereGEP"_s}, &FMatieresGEP, true);
}

uint32_t TXiRelationMatiereMatiereGEP::NumeroRelationMatiereGEP(uint32_t AMatiere,
                                                                uint32_t AMatiereGEP) const {
    // The values follow the declaration order of the record, so a field added or moved there must
    // be matched here. Just the two numbers count for this index.
    const TypeRelationMatiereMatiereGEP cle{0, AMatiere, AMatiereGEP, {}, {}};
    return FIndexMatiereMatiereGEP->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::RelationsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiere,
                          AMatiere, 1);
}

TCardinalDynArray
TXiRelationMatiereMatiereGEP::RelationsDeLaMatiereGEP(uint32_t AMatiereGEP) const {
    return NumerosDeChamp(*FIndexMatiereGEPMatiere,
                          &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP, AMatiereGEP, 1);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::MatieresGEPDeLaMatiere(uint32_t AMatiere) const {
    TCardinalDynArray r = RelationsDeLaMatiere(AMatiere);
    // Each link number is overwritten by its national subject number; a link without one gives 0,
    // which sorts first.
    for (uint32_t &n : r) n = Get(n)->NumeroMatiereGEP;
    std::sort(r.begin(), r.end());
    return r;
}

uint32_t
TXiRelationMatiereMatiereGEP::MatiereGEPDeLEtablissement(uint32_t AMatiere,
                                                         uint32_t AEtablissementBase) const {
    // Ascending order makes the lowest number win when several national subjects belong to the
    // establishment.
    for (const uint32_t g : MatieresGEPDeLaMatiere(AMatiere))
        if (g != 0 && FMatieresGEP.NumeroEtablissementBase(g) == AEtablissementBase) return g;
    return 0;
}

uint32_t
TXiRelationMatiereMatiereGEP::NumeroRelationPourEtablissement(uint32_t AMatiere,
                                                              uint32_t AEtablissementBase) const {
    const uint32_t g = MatiereGEPDeLEtablissement(AMatiere, AEtablissementBase);
    // Without this test, 0 would be searched as a key and could find a link that has no national
    // subject.
    return g ? NumeroRelationMatiereGEP(AMatiere, g) : 0;
}

void TXiRelationMatiereMatiereGEP::CodesGEPDeLaMatiere(uint32_t AMatiere, QString &ACode,
                                                       QString &ACodeGestion, bool ACodeSTS) const {
    // Emptied before the early return, so a caller reusing its strings does not keep the codes of
    // an earlier subject.
    ACode.clear();
    ACodeGestion.clear();
    const TCardinalDynArray relations = RelationsDeLaMatiere(AMatiere);
    if (relations.isEmpty()) return;
    const uint32_t g = Get(relations.first())->NumeroMatiereGEP;
    ACode = ACodeSTS ? FMatieresGEP.CodeSTS(g) : FMatieresGEP.CodeNational(g);
    ACodeGestion = FMatieresGEP.CodeGestion(g);
}

QString TXiRelationMatiereMatiereGEP::CodeNationalDeLaMatiere(uint32_t AMatiere) const {
    QString code, gestion;
    CodesGEPDeLaMatiere(AMatiere, code, gestion, false);
    return code;
}

bool TXiRelationMatiereMatiereGEP::EstMatiereHorsCodesParticuliers(uint32_t AMatiere) const {
    const QString code = CodeNationalDeLaMatiere(AMatiere);
    // "030201" fails on its first two characters, "006600" on equality. A subject without a link
    // has an empty code and gives true.
    return code != u"006600"_s && code != u"008400"_s && !code.startsWith(u"03"_s);
}

uint32_t TXiRelationMatiereMatiereGEP::MatiereDeLaMatiereGEP(uint32_t AMatiereGEP) const {
    const TypeMatiereGEP *g = FMatieresGEP.Get(AMatiereGEP);
    const TCardinalDynArray relations = RelationsDeLaMatiereGEP(AMatiereGEP);
    if (relations.isEmpty()) return 0;
    uint32_t retenue = 0;
    for (const uint32_t n : relations) {
        const uint32_t m = Get(n)->NumeroMatiere;
        // When the national subject has no row, each link is skipped here and the first one is
        // returned at the end.
        if (!g || SansBlancs(FMatieres.GetCode(m)) != SansBlancs(g->CodeGestion)) continue;
        if (SansBlancs(FMatieres.GetLibelle(m)) == SansBlancs(g->Libelle)) return m;
        // Overwritten by each later match on the code alone, while the loop goes on looking for a
        // match on the label as well.
        retenue = m;
    }
    return retenue ? retenue : Get(relations.first())->NumeroMatiere;
}
