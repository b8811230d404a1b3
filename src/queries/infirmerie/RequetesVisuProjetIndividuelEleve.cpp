/*
 * Builds three display texts for a pupil's individual projects by following row numbers from one
 * table to another. Each public method first settles which rows to show, then looks their labels
 * up. The two list methods gather numbers in a set and share one joining helper, while the project
 * name is a direct lookup. A number without a row gives an empty label and no error.
 */
#include "queries/infirmerie/RequetesVisuProjetIndividuelEleve.h"

#include "core/conteneurs/EnsembleCardinal.h"

using namespace Qt::StringLiterals;

namespace {
// ", " before every label once the text is not empty, empty labels included.
template <class F> QString JoindreLibelles(const TypeEnsembleCardinal &ANumeros, F ALibelle) {
    QString r;
    // The labels "", "A", "", "B" give "A, , B": the first adds nothing because the text is still
    // empty then.
    for (const uint32_t n : ANumeros.Items())
        r += (r.isEmpty() ? QString() : u", "_s) + ALibelle(n);
    return r;
}
} // namespace

QString TRequetesVisuProjetIndividuelEleve::StrProjetDeRelation(uint32_t AProjetEleve) const {
    const TypeProjetIndividuelEleve *p = FProjetsEleves.Get(AProjetEleve);
    return p ? FProjets.GetLibelle(p->NumeroProjetIndividuel) : QString();
}

QString TRequetesVisuProjetIndividuelEleve::StrInfosMedicalesDEleve(uint32_t AEleve,
                                                                    bool AAvecConfidentiel) const {
    // One set for all the projects, so that an item cited by two of them is labelled once.
    TypeEnsembleCardinal infos;
    for (const uint32_t projet : FProjetsEleves.ProjetsDeEleve(AEleve)) {
        TypeEnsembleCardinal duProjet;
        FRequetesProjets.InfosMedicalesDuProjet(duProjet, projet, AAvecConfidentiel);
        for (const uint32_t n : duProjet.Items()) {
            // A number without a row passes this test, as there is no flag to read, and later
            // yields an empty label.
            const TypeInfoMedicale *i = FInfos.Get(n);
            // An item the selection let through stays out unless confidential ones are asked.
            if (!AAvecConfidentiel && i && i->Confidentiel) continue;
            infos.Add(n);
        }
    }
    return JoindreLibelles(infos, [&](uint32_t n) {
        const TypeInfoMedicale *i = FInfos.Get(n);
        return i ? i->Libelle : QString();
    });
}

QString TRequetesVisuProjetIndividuelEleve::StrDocumentsDeProjet(uint32_t AProjetEleve) const {
    TypeEnsembleCardinal documents;
    FRequetesProjets.DocumentsDuProjet(documents, AProjetEleve);
    return JoindreLibelles(documents, [&](uint32_t n) {
        const TypeDocJointEleve *d = FDocuments.Get(n);
        return d ? d->LienExterne.LibellePublie : QString();
    });
}
