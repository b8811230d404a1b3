// What the rights read of the open school base: the teacher's own resources, his courses
// and the detail rights.
#include "users/droits/DroitDeTav.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/suivi/ProjetIndividuelEleve.h"

namespace {

// The resources of genre AGenre of the courses of a resource.
TypeEnsembleCardinal RessourcesDesCours(const TXiRelationCoursRessource &ARelations,
                                        uint32_t ARessource, TypeGenreRessource AGenreRessource,
                                        TypeGenreRessource AGenre) {
    TypeEnsembleCardinal r;
    for (uint32_t relation : ARelations.RelationsDeRessource(ARessource, AGenreRessource)) {
        const uint32_t cours = ARelations.GetArticle(relation)->Contenu.NumeroCours;
        for (uint32_t autre : ARelations.RelationsDuCoursDeGenre(cours, AGenre))
            r.Add(ARelations.GetArticle(autre)->Contenu.NumeroRessource);
    }
    return r;
}

// The teachers met in the courses of the classes.
TypeEnsembleCardinal EquipeDesClasses(const TXiRelationCoursRessource &ARelations,
                                      const TypeEnsembleCardinal &AClasses, uint32_t AExclu) {
    TypeEnsembleCardinal r;
    for (int32_t i = 0; i < AClasses.Count(); ++i)
        r.Add(RessourcesDesCours(ARelations, AClasses[i], TypeGenreRessource::Classe,
                                 TypeGenreRessource::Professeur));
    r.Remove(AExclu);
    return r;
}

TypeEnsembleCardinal ElevesDesClasses(const TXiRelationRessourceEleve &AEleves,
                                      const TypeEnsembleCardinal &AClasses) {
    TypeEnsembleCardinal r;
    for (int32_t i = 0; i < AClasses.Count(); ++i)
        r.AddNotSorted(AEleves.ElevesDeRessource(AClasses[i], TypeGenreRessource::Classe));
    return r;
}

} // namespace

void TDroitDeTav::CalculerFiltrages() {
    for (TypeEnsembleCardinal &e : FFiltrages) e.Clear();
    if (!FBase || !EstProfesseur()) return;
    const uint32_t t = FIndividuAuteur.Numero;
    const TXiRelationCoursRessource *relations = FBase->XiRelationCoursRessource;
    if (relations) {
        FFiltrages[eGFA_MesClasses] = RessourcesDesCours(
            *relations, t, TypeGenreRessource::Professeur, TypeGenreRessource::Classe);
        FFiltrages[eGFA_MesGroupes] = RessourcesDesCours(
            *relations, t, TypeGenreRessource::Professeur, TypeGenreRessource::Groupe);
        FFiltrages[eGFA_MesCollegues] =
            EquipeDesClasses(*relations, FFiltrages[eGFA_MesClasses], t);
    }
    TypeEnsembleCardinal classesPP;
    if (FBase->XiRelationClassePP)
        classesPP.AddNotSorted(FBase->XiRelationClassePP->ClassesDuProfesseurPrincipal(t));
    if (relations)
        FFiltrages[eGFA_MonEquipePedagogiquePP] = EquipeDesClasses(*relations, classesPP, t);
    if (const TXiRelationRessourceEleve *eleves = FBase->XiRelationRessourceEleve) {
        FFiltrages[eGFA_MesEleves] = ElevesDesClasses(*eleves, FFiltrages[eGFA_MesClasses]);
        FFiltrages[eGFA_MesElevesPP] = ElevesDesClasses(*eleves, classesPP);
    }
    if (const TXiRelationEleveResponsable *parents = FBase->XiRelationEleveResponsable) {
        const TypeEnsembleCardinal &mesEleves = FFiltrages[eGFA_MesEleves];
        TypeEnsembleCardinal &r = FFiltrages[eGFA_MesElevesResponsables];
        for (int32_t i = 0; i < mesEleves.Count(); ++i)
            for (uint32_t relation : parents->RelationsDEleve(mesEleves[i]))
                r.Add(parents->GetArticle(relation)->Contenu.NumeroResponsable);
    }
}

bool TDroitDeTav::EstCoursDuProfesseur(uint32_t ACours, uint32_t AProfesseur) const {
    const TXiRelationCoursRessource *relations = FBase ? FBase->XiRelationCoursRessource : nullptr;
    if (!relations || AProfesseur == 0) return false;
    for (uint32_t relation :
         relations->RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur))
        if (relations->GetArticle(relation)->Contenu.NumeroRessource == AProfesseur) return true;
    return false;
}

bool TDroitDeTav::EstCoursDesClassesPP(uint32_t ACours) const {
    if (!FBase || !FBase->XiRelationCoursRessource || !FBase->XiRelationClassePP) return false;
    const TXiRelationCoursRessource &relations = *FBase->XiRelationCoursRessource;
    for (uint32_t classe :
         FBase->XiRelationClassePP->ClassesDuProfesseurPrincipal(FIndividuAuteur.Numero))
        for (uint32_t relation :
             relations.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Classe))
            if (relations.GetArticle(relation)->Contenu.NumeroRessource == classe) return true;
    return false;
}

bool TDroitDeTav::ProjetEleveConsultable(uint32_t AProjetEleve) {
    const TXiProjetIndividuelEleve *projets = FBase ? FBase->XiProjetIndividuelEleve : nullptr;
    if (!EstProfesseur() || !projets || !projets->Existe(AProjetEleve) ||
        !projets->EstEnCours(AProjetEleve))
        return false;
    const uint32_t eleve = projets->GetNumeroEleve(AProjetEleve);
    return FFiltrages[eGFA_MesEleves].Contains(eleve) &&
           AutoriseConsultationSur(DQ_Eleve_ScolariteAnneeEnCours, eleve);
}

bool TDroitDeTav::AutoriseMemoCours(bool AModification, uint32_t ANumeroCours) {
    if (AModification ? AutoriseModification(DQ_Semaine_Memo_Cours)
                      : AutoriseConsultation(DQ_Semaine_Memo_Cours))
        return true;
    if (!EstProfesseur() ||
        !AutoriseActionPourSoi(AModification ? ADr_Modification : ADr_Consultation,
                               DQ_Semaine_Memo_Cours))
        return false;
    const uint32_t t = FIndividuAuteur.Numero;
    const bool pourSoi = AModification ? B(186) : B(183);
    if (pourSoi && EstCoursDuProfesseur(ANumeroCours, t)) return true;
    // The main teacher's reading of B184 follows the per-resource rule: present, not absent.
    if (FFiltrages[eGFA_MonEquipePedagogiquePP].Count() > 0 && (AModification ? B(187) : B(184)) &&
        EstCoursDesClassesPP(ANumeroCours))
        return true;
    if (!pourSoi || !FBase || !FBase->XiCours || !FBase->XiPrecisionDroit) return false;
    if (FBase->XiCours->GetStatutCours(ANumeroCours) != EnseignementNormal) return false;
    if (FBase->XiRelationCoursSubstitut &&
        FBase->XiRelationCoursSubstitut->CoursNormalDuSubstitut(ANumeroCours) != 0)
        return false;
    return FBase->XiPrecisionDroit->NumeroPrecision(GPDS_Cours, ANumeroCours, GPDP_Professeur, t,
                                                    GPD_SuppressionCours) != 0;
}

bool TDroitDeTav::APrecisionDroit(const TypePrecisionDroitPour &APour,
                                  TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur ASur,
                                  uint32_t ANumero, bool ASurTout) const {
    const TXiPrecisionDroit *precisions = FBase ? FBase->XiPrecisionDroit : nullptr;
    if (!precisions) return false;
    if (ASurTout) return !precisions->PrecisionsDeGenrePour(APour, AGenre).isEmpty();
    return precisions->NumeroPrecision(ASur, ANumero, APour.Genre, APour.NumeroPour, AGenre) != 0;
}

bool TDroitDeTav::AutorisePrecisionDroit(uint8_t AGenre, uint32_t ANumero) {
    static constexpr uint8_t KFonctionnalite[] = {52, 111, 112, 114, 115, 131, 131};
    if (AGenre >= std::size(KFonctionnalite)) return false;
    const bool f = AutoriseFonctionnalite(KFonctionnalite[AGenre]);
    TypePrecisionDroitPour pour;
    const bool avecPour = GetPourPrincipal(pour, true);
    if (AGenre == 0) {
        if (f) return true;
        if (ANumero == 0 || !avecPour || EstEnConsultation() || !FBase) return false;
        if (APrecisionDroit(pour, GPD_SuppressionCours, GPDS_Cours, ANumero, false)) return true;
        return FPourSecondaire.NumeroPour != 0 &&
               APrecisionDroit(FPourSecondaire, GPD_SuppressionCours, GPDS_Cours, ANumero, false);
    }
    if (!f) return false;
    if (!avecPour || !FBase ||
        (FIndividuAuteur.Genre != GIA_Professeur && FIndividuAuteur.Genre != GIA_Personnel) ||
        EstAdministrationEffective())
        return true;
    const bool salle = AGenre == 1 || AGenre == 2 || AGenre == 5;
    const TypeGenrePrecisionDroit genre =
        salle ? GPD_ReservationSalleHebdo : GPD_ReservationMaterielHebdo;
    const TypeGenrePrecisionDroitSur sur = salle ? GPDS_Salle : GPDS_Materiel;
    if (ANumero == 0) return APrecisionDroit(pour, genre, sur, 0, true);
    if (APrecisionDroit(pour, genre, sur, ANumero, false)) return true;
    if (!salle || !FBase->XiRelationSalles) return false;
    // Up the chain of room groups; a chain that loops stops where it started again.
    uint32_t courant = ANumero;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t groupe = FBase->XiRelationSalles->GetGroupeDeSalle(courant);
        if (groupe == 0 || groupe == courant || groupe == ANumero) return false;
        if (APrecisionDroit(pour, genre, sur, groupe, false)) return true;
        courant = groupe;
    }
    return false;
}
