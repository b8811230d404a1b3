/*
 * Reads the links between pupil files and their objects in both directions. The relation table
 * serves several kinds of measure, so lookups pass MD_Dossier to keep to the file links.
 */
#include "school/viescolaire/RequetesDossier.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"

TRequetesDossier::TRequetesDossier(TParametresAnnee &AAnnee, TXiDossier &ADossiers,
                                   TXiObjetDossier &AObjets,
                                   TXiRelationMesureDisciplinaireObjetDossier &ARelations)
    : FAnnee(AAnnee), FDossiers(ADossiers), FObjets(AObjets), FRelations(ARelations) {}

TypeEnsembleCardinal TRequetesDossier::ObjetsDeDossier(uint32_t ADossier) const {
    return FRelations.ObjetsDossierDeMesure(ADossier, MD_Dossier);
}

TypeListeCardinal TRequetesDossier::ObjetsHistoriquesDeDossier(uint32_t ADossier) const {
    TypeListeCardinal r;
    // The links are walked rather than the set from ObjetsDeDossier, which would lose their order.
    for (const uint32_t n : FRelations.RelationsDeMesure(ADossier, MD_Dossier))
        if (const uint32_t objet = FRelations.Get(n)->NumeroObjetDossier;
            FObjets.GetHistorique(objet))
            r.Add(objet);
    return r;
}

TypeEnsembleCardinal TRequetesDossier::DossiersDObjet(uint32_t AObjet) const {
    return FRelations.MesuresDObjetDossier(AObjet, MD_Dossier);
}

TypeEnsembleCardinal
TRequetesDossier::DossiersDObjetHorsAnnee(uint32_t AObjet, TypeListeCardinal &AHorsAnnee) const {
    // Emptied first, so a list reused between calls keeps nothing of an earlier object.
    AHorsAnnee.Clear();
    const TypeEnsembleCardinal dossiers = DossiersDObjet(AObjet);
    // Files outside the year stay in the returned set too; the list only singles them out.
    for (const uint32_t d : dossiers)
        if (!FAnnee.EstDansAnnee(FDossiers.GetDateDossier(d))) AHorsAnnee.Add(d);
    return dossiers;
}
