/*
 * Names the owner of a questionnaire by letting the owner kind in its record choose where the
 * owner number is looked up.
 */
#include "queries/cahierdetextes/RequetesVisuQCM.h"

#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"

QString TRequetesVisuQCM::StrProprietaire(uint32_t AQCM) const {
    const TypeQCM *q = FQCM.Get(AQCM);
    if (!q) return QString();
    switch (q->GenreProprietaire) {
    case GPQ_Professeur: return FProfesseurs.StrNom(q->NumeroProprietaire, MNP_Nom_Prenom);
    case GPQ_Personnel: return FPersonnels.StrNom(q->NumeroProprietaire, MNP_Nom_Prenom);
    case GPQ_Editeur: {
        const TypeQCMEditeur *e = FEditeurs.Get(q->NumeroProprietaire);
        return e ? e->NomEditeur : QString();
    }
    }
    // Reached only for an owner kind outside the three cases above.
    return QString();
}
