#include "calc/coherence/ClasseMatiere.h"

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/requetes/RequetesCoursDeRessource.h"

void TVClasseMatiere::Reinitialisation() {
    TVClasse::Reinitialisation();
    FContraintes = {};
    FGenreEnCours = Rien;
}

void TVClasseMatiere::ChargerContraintesMatieres() {
    const TXiContrainteMatiereClasse &table = *Base().XiContrainteMatiereClasse;
    // The class's own rows, then those written for every class.
    for (const uint32_t classe : {FNumeroXi, 0u})
        for (const uint32_t n : table.ListeDeClasse(classe)) {
            const TypeContrainteMatiereClasse &c = table.GetExistant(n);
            FContraintes.Ajouter(
                {c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures, n});
        }
}

bool TVClasseMatiere::InitialisationSession() {
    if (!TVClasse::InitialisationSession()) return false;
    return !FContraintes.Presentes().EstVide();
}

TVCours *TVClasseMatiere::CreerCours(const TypeCours &ACours,
                                     const TypeRelationCoursRessource &ARelation) {
    // The constraints are read before the first course, once per session.
    if (FPoolCours.Count() == 0 && FContraintes.Contraintes().empty()) ChargerContraintesMatieres();
    TypeListeCardinal matieres;
    Base().RequetesCoursDeRessource->MatieresDeRessourceDansCours(
        DateEffet(), ARelation.NumeroCours, TypeGenreRessource::Classe, FNumeroXi, true,
        ARelation.DomaineRelation, matieres);
    TypeEnsembleCardinal contraintes;
    for (const uint32_t m : matieres)
        if (m != 0 && FContraintes.EstMatiereContrainte(m)) contraintes.Add(m);
    if (contraintes.Count() == 0) return TVClasse::CreerCours(ACours, ARelation);
    return CreerElement<TVCoursMatiere>(this, ACours, ARelation, contraintes,
                                        TypeEnsembleCardinal{});
}

bool TVClasseMatiere::SessionStandard() {
    for (int g = MemeDemiJournee; g < Rien; ++g) {
        FGenreEnCours = TypeIncompatibiliteMatiereClasse(g);
        if (!FContraintes.Presentes().Contient(FGenreEnCours)) continue;
        FIndDomaineCur = -1;
        // Forgiving: a domain failing without its constraints is the resource check's.
        if (!SessionDomaines(true, true)) {
            FGenreEnCours = Rien;
            return false;
        }
    }
    FGenreEnCours = Rien;
    return true;
}
