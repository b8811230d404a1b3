/*
 * Stores the memos of courses and answers by course, through two indexes that both begin with the
 * course number: one goes on with the domain and serves the week lookups, the other goes on with
 * the text and gives the listing its order. Lookups get memo numbers from an index, then read the
 * rows they need. StrLibelles turns such a list of numbers into one text.
 */
#include "school/cours/MemoCours.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Cours.h"
#include "school/tables/TableEcole.h"

#include <span>

using namespace Qt::StringLiterals;

TXiMemoCours_Base::TXiMemoCours_Base(TXiCours &ACours)
    : TXiClientServeur(u"TXiMemoCours"_s), FCours(ACours) {
    // The key compares whole domains, so memos on weeks 1 to 2 and on weeks 2 to 3 can coexist on
    // one course, both holding week 2.
    FIndexCoursDomaine = CreerIndex(true, {u"NumeroCours"_s, u"Domaine"_s});
    FIndexCoursLibelle = CreerIndex(false, {u"NumeroCours"_s, u"Libelle"_s});
    Referencements().ProposerIndex(*FIndexCoursDomaine);
}

void TXiMemoCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
}

TCardinalDynArray TXiMemoCours::MemosDeCours(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursLibelle, &TypeMemoCours::NumeroCours, ACours, 1);
}

TypeEnsembleCardinal TXiMemoCours::MemosDeCoursSurDomaine(uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    // One common cycle is enough: a memo on 3 to 5 is kept for a domain of 5 to 8.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexCoursDomaine, &TypeMemoCours::NumeroCours, ACours, 1))
        if (!(GetExistant(n).Domaine * ADomaine).EstVide()) r.Add(n);
    return r;
}

QString TXiMemoCours::LibelleMemoEnCycle(uint32_t ACours, uint32_t ACycle) const {
    for (const uint32_t n :
         NumerosDeChamp(*FIndexCoursDomaine, &TypeMemoCours::NumeroCours, ACours, 1)) {
        const TypeMemoCours &m = GetExistant(n);
        if (m.Domaine.Contient(ACycle)) return m.Libelle;
    }
    return QString();
}

QString TXiMemoCours::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMemoCours::Libelle);
}

QString TXiMemoCours::StrLibelles(const TCardinalDynArray &AMemos) const {
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(AMemos.constData(), size_t(AMemos.size())),
        [this](uint32_t n) { return GetLibelle(n); }, u"\r\n"_s, true);
}
