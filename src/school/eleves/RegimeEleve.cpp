/*
 * Holds the regimes with their meals and boarding flag, answers questions about them by number,
 * and can deduce both from a long label. The deduction trims the label, matches it against
 * patterns built from translated words, then writes the meals and the boarding flag into the
 * record it is given. It touches no table, so it can run on a record that has not been stored yet.
 */
#include "school/eleves/RegimeEleve.h"

#include "core/socle/ChaineRessource.h"
#include "core/texte/ExpressionReguliere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// Words that CompleterGenreRegime looks for in a long label. They are loaded translated, so each
// translation has to be the word that labels in that language really contain.
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Demi, "demi")
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Pensionnaire, "pensionnaire")
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Externe, "externe")
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Interne, "interne")
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Hors, "hors")
TAV_RESSOURCE(TableVuz_RegimeEleve, RS_Heberge, "heberge")

TXiRegimeEleve_Base::TXiRegimeEleve_Base() : TXiClientServeur(u"TXiRegimeEleve"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
    FIndexGenreRegime = CreerIndex(false, {u"GenreRegime"_s});
}

uint32_t TXiRegimeEleve::NumeroParLibelleLong(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeRegimeEleve::LibelleLong, ALibelle);
}

bool TXiRegimeEleve::EstInternat(uint32_t ARegime) const {
    return ChampOu(Get(ARegime), &TypeRegimeEleve::Internat);
}

bool TXiRegimeEleve::PrendRepas(uint32_t ARegime, uint32_t AGenreRepas) const {
    const TypeRegimeEleve *r = Get(ARegime);
    // Only the first byte of the set is read, so the bound of 7 keeps the shift inside it. With
    // the byte at 4 (binary 100), genre 2 gives 4 >> 2 = 1 and is included, while genre 1 gives 2,
    // whose low bit is 0.
    return r && AGenreRepas <= 7 && (r->GenreRegime.Octets()[0] >> AGenreRepas) & 1;
}

// Reads the whole unique index, hence the label order.
TCardinalDynArray TXiRegimeEleve::RegimesParLibelle() const { return FIndexLibelleLong->Numeros(); }

QString TXiRegimeEleve::GetLibelleLong(uint32_t ARegime) const {
    return ChampOu(Get(ARegime), &TypeRegimeEleve::LibelleLong);
}

QString TXiRegimeEleve::StrLibellesLong(const TCardinalDynArray &ARegimes) const {
    // The span only views ARegimes, and each label is fetched by number through GetLibelleLong.
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ARegimes.constData(), size_t(ARegimes.size())),
        [this](uint32_t n) { return GetLibelleLong(n); }, u", "_s, true);
}

QString TXiRegimeEleve::GetCodeSconet(uint32_t ARegime) const {
    return ChampOu(Get(ARegime), &TypeRegimeEleve::CodeSconet);
}

namespace {
// Spaces and control characters off both ends.
QString Elaguer(const QString &ATexte) {
    // For two spaces, "Interne" and one space, debut stops at 2 and fin at 9, so 7 characters are
    // kept. A blank text brings both to the same position and yields an empty string.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}

// The words of a label: each pattern is the word between two runs of the class, which may
// be empty, so that a pattern matches any label holding its word.
struct TMotifsRegime {
    TExpressionReguliere Demi, Pensionnaire, Externe, Interne, HorsHeberge;

    static QString Motif(const TChaineRessource &AMot) {
        static const QString classe = u"[a-zA-Z\\d!#$%&'*+\\-/=?^_`{|}~ ]*"_s;
        return classe + ChargerChaineRessourceTraduite(AMot) + classe;
    }
    // The bar has the lowest precedence in an expression, so it separates the two whole patterns
    // without a group.
    TMotifsRegime()
        : Demi(Motif(TableVuz_RegimeEleve_RS_Demi), TExpressionReguliere::erSansCasse),
          Pensionnaire(Motif(TableVuz_RegimeEleve_RS_Pensionnaire),
                       TExpressionReguliere::erSansCasse),
          Externe(Motif(TableVuz_RegimeEleve_RS_Externe), TExpressionReguliere::erSansCasse),
          Interne(Motif(TableVuz_RegimeEleve_RS_Interne), TExpressionReguliere::erSansCasse),
          HorsHeberge(Motif(TableVuz_RegimeEleve_RS_Hors) + u'|' +
                          Motif(TableVuz_RegimeEleve_RS_Heberge),
                      TExpressionReguliere::erSansCasse) {}
};
} // namespace

void TXiRegimeEleve::CompleterGenreRegime(TypeRegimeEleve &ARegime) {
    if (!ARegime.GenreRegime.EstVide()) return;
    const QString libelle = Elaguer(ARegime.LibelleLong);
    // A blank label tells nothing, so the record keeps its boarding flag as it was.
    if (libelle.isEmpty()) return;
    // An expression keeps one match buffer.
    thread_local const TMotifsRegime motifs;
    ARegime.GenreRegime.Vider();
    // From here the label decides alone: a flag set earlier is lost unless the label earns it
    // again.
    ARegime.Internat = false;
    const bool horsHeberge = motifs.HorsHeberge.Correspond(libelle);
    // "Interne" gives both meals and boarding; "Interne externe" gives both meals without
    // boarding. A label that also holds "demi" gets no meals in this branch, and the lunch-only
    // branch is then not tried.
    if (motifs.Interne.Correspond(libelle)) {
        if (!motifs.Demi.Correspond(libelle)) ARegime.GenreRegime = {RepasMidi, RepasSoir};
        ARegime.Internat = !motifs.Externe.Correspond(libelle) && !horsHeberge;
    } else if (motifs.Demi.Correspond(libelle) && motifs.Pensionnaire.Correspond(libelle) &&
               !horsHeberge)
        ARegime.GenreRegime = {RepasMidi};
}
