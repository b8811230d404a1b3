/*
 * Joins the labels of a pupil's medical items into one text. FDossiers selects and orders the item
 * numbers, then FInfos supplies each record. StrRestrictionsEleve takes the same path with its
 * choices fixed.
 */
#include "queries/infirmerie/RequetesVisuDossierMedicalEleve.h"

#include "queries/base/TextesVisu.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuDossierMedicalEleve::StrInfosMedicalsDeTypeDEleve(TypeGenreInfoMedicale AType,
                                                                       uint32_t AEleve,
                                                                       bool AUniquementAlimentaire,
                                                                       bool AAvecConfidentiel,
                                                                       bool ATrier) const {
    QStringList libelles;
    for (const uint32_t n : FDossiers.InfosMedicalesDEleve(AType, AEleve, AUniquementAlimentaire,
                                                           AAvecConfidentiel, ATrier)) {
        const TypeInfoMedicale *i = FInfos.Get(n);
        // Checked again here: the text must not depend on the selection's own filter.
        if (!i || (i->Confidentiel && !AAvecConfidentiel)) continue;
        // The emptiness test comes after ElaguerVisu, so a label it reduces to nothing adds no
        // blank entry between two commas.
        const QString libelle = ElaguerVisu(i->Libelle);
        if (!libelle.isEmpty()) libelles << libelle;
    }
    return libelles.join(u", "_s);
}

QString TRequetesVisuDossierMedicalEleve::StrRestrictionsEleve(uint32_t AEleve) const {
    // The three flags mean, in order: not limited to food, confidential items left out, sorted.
    return StrInfosMedicalsDeTypeDEleve(IFM_Restriction, AEleve, false, false, true);
}
