/*
 * Stores which mention goes with a classification, a level and a kind of establishment, along with
 * its code. One unique index finds a row from its full key, and three others list the rows of a
 * single establishment kind, mention or level. The code queries start from a row number, which the
 * other lookups supply. Row number 0 means that nothing was found.
 */
#include "school/notation/MentionParNiveauItalie.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLigne = TypeMentionParNiveauItalie;

TXiMentionParNiveauItalie_Base::TXiMentionParNiveauItalie_Base(
    TXiGenreEtablissement &AGenresEtablissement, TXiMention &AMentions, TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiMentionParNiveauItalie"_s), FGenresEtablissement(AGenresEtablissement),
      FMentions(AMentions), FNiveaux(ANiveaux) {
    // All four fields make the key, so the same level and establishment kind may have several rows
    // as long as their mentions differ.
    FIndexCle = CreerIndex(true, {u"Classification"_s, u"NumeroNiveau"_s,
                                  u"NumeroGenreEtablissement"_s, u"NumeroMention"_s});
    // These three are not unique, since one establishment kind, mention or level may appear in
    // many rows.
    FIndexGenreEtablissement = CreerIndex(false, {u"NumeroGenreEtablissement"_s});
    FIndexMention = CreerIndex(false, {u"NumeroMention"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    Referencements().ProposerIndex(*FIndexGenreEtablissement);
    Referencements().ProposerIndex(*FIndexMention);
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiMentionParNiveauItalie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGenreEtablissement"_s}, &FGenresEtablissement, false);
    DeclarerReferencement({u"NumeroMention"_s}, &FMentions, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
}

uint32_t TXiMentionParNiveauItalie::NumeroMentionParNiveau(TypeClassificationItalie AClassification,
                                                           uint32_t ANiveau,
                                                           uint32_t AGenreEtablissement,
                                                           uint32_t AMention) const {
    // Only the four key fields are filled; the rest stay empty and are not part of the index.
    TypeLigne cle{};
    cle.Classification = AClassification;
    cle.NumeroNiveau = ANiveau;
    cle.NumeroGenreEtablissement = AGenreEtablissement;
    cle.NumeroMention = AMention;
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiMentionParNiveauItalie::MentionsParNiveauDeGenreEtablissement(
    uint32_t AGenreEtablissement) const {
    return NumerosDeChamp(*FIndexGenreEtablissement, &TypeLigne::NumeroGenreEtablissement,
                          AGenreEtablissement);
}

TCardinalDynArray TXiMentionParNiveauItalie::MentionsParNiveauDeMention(uint32_t AMention) const {
    return NumerosDeChamp(*FIndexMention, &TypeLigne::NumeroMention, AMention);
}

TCardinalDynArray TXiMentionParNiveauItalie::MentionsParNiveauDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeLigne::NumeroNiveau, ANiveau);
}

QString TXiMentionParNiveauItalie::CodeMentionParNiveau(uint32_t ANumero, bool ASansZero) const {
    const TypeLigne *r = Get(ANumero);
    // A missing row still gets a code, "27", even with ASansZero, so an empty result never tells
    // that the row is absent.
    if (!r) return u"27"_s;
    // Only the exact text "0" is blanked; a code such as "00" is returned as it is.
    if (ASansZero && r->Code == u"0"_s) return QString();
    return r->Code;
}

bool TXiMentionParNiveauItalie::EstCode46(uint32_t ANumero) const {
    // A missing row gives "27" and therefore false.
    return CodeMentionParNiveau(ANumero, false) == u"46"_s;
}

// Scans the mention's rows and keeps the smallest matching number, without relying on the order of
// the list: if rows 14, 9 and 21 match, the result goes 14, then 9, and stays 9. The
// classification is not compared, so the row found may have any.
uint32_t TXiMentionParNiveauItalie::PremierMentionParNiveau(uint32_t AMention, uint32_t ANiveau,
                                                            uint32_t AGenreEtablissement) const {
    // The lowest number is the first created; the mention's rows are few.
    uint32_t premier = 0;
    // While nothing has matched, premier is 0, and the first match is taken whatever its number;
    // without that test no number could be below 0.
    for (const uint32_t n : MentionsParNiveauDeMention(AMention)) {
        const TypeLigne *r = Get(n);
        if (r && r->NumeroNiveau == ANiveau && r->NumeroGenreEtablissement == AGenreEtablissement &&
            (premier == 0 || n < premier))
            premier = n;
    }
    return premier;
}
