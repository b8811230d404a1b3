#include "school/requetes/RequetesRessource.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/types/CollectionsGenreRessource.h"

using G = TypeGenreRessource;

TRequetesRessource::TRequetesRessource(
    TXiProfesseur &AProfesseurs, TXiGroupe &AGroupes, TXiClasse &AClasses,
    TXiPartieDeClasse &AParties, TXiSalle &ASalles, TXiPersonnel &APersonnels,
    TXiMateriel &AMateriels, TXiRelationGroupeComposante &ACompositions,
    TXiRelationPartiesDeClasse &ALiensParties, TXiRelationSalles &ARelationsSalles,
    TXiRelationRessourceEleve &AAppartenances, TXiPartition &APartitions,
    const TAssocParGenreValeurEtTable &AAssociation, TRequetesDomaines &ADomaines,
    TRequetesGroupe &ARequetesGroupe, TRequetesEleve &AEleves, TRequetesPlaces &APlaces,
    TRequetesDatesCycles &ADatesCycles, TRequetesDateEffet &ADateEffet,
    TRequetesPartiesLiees &APartiesLiees, TRequetesSalle &ARequetesSalle, TParametresAnnee &AAnnee,
    TParametresGrille &AGrille)
    : TRequetesRessourceTables(TTablesRequetesRessource{
          AProfesseurs,   AGroupes,     AClasses,       AParties,      ASalles,
          APersonnels,    AMateriels,   ACompositions,  ALiensParties, ARelationsSalles,
          AAppartenances, APartitions,  AAssociation,   ADomaines,     AEleves,
          APlaces,        ADatesCycles, ARequetesSalle, AAnnee,        AGrille}),
      FRequetesGroupe(ARequetesGroupe), FDateEffet(ADateEffet), FPartiesLiees(APartiesLiees) {}

void TRequetesRessource::RessourcesConcernees(TypeListeGenreRessourceEtNumero &AListe,
                                              const TypeDateEffet &ADateEffet, G AGenre,
                                              uint32_t ANumero, bool ASansSousRessources,
                                              bool ASansParents, bool ASansGroupes,
                                              bool ASalleLocale) const {
    AListe.Clear();
    const TypeGenreRessourceEtNumero soi{AGenre, ANumero};
    switch (AGenre) {
    case G::Professeur:
    case G::Personnel:
    case G::Materiel: AListe.Append(soi); return;
    case G::Groupe:
        AListe.Append(soi);
        if (!ASansSousRessources)
            AListe.Append(FTables.Compositions.ListeComposantesDuGroupe(ANumero));
        return;
    case G::Classe:
        AListe.Append(soi);
        if (!ASansGroupes)
            for (const uint32_t groupe : FRequetesGroupe.GroupesDeClasse(ANumero))
                AListe.Append({G::Groupe, groupe});
        if (!ASansSousRessources)
            for (const uint32_t partie : FTables.Parties.PartiesDeLaClasse(ANumero))
                AListe.Append({G::PartieDivision, partie});
        return;
    case G::PartieDivision: {
        if (!ASansGroupes)
            AListe.Append(
                FTables.Compositions.GroupesDeComposanteEnListe(G::PartieDivision, ANumero));
        if (!ASansParents) AListe.Append({G::Classe, FTables.Parties.GetNumeroClasse(ANumero)});
        AListe.Append(soi);
        if (!ASansSousRessources) {
            const TypeEnsembleCardinal liees =
                FPartiesLiees.PartiesLieesDePartie(ADateEffet, ANumero);
            for (const uint32_t partie : liees)
                if (partie != 0) AListe.Append({G::PartieDivision, partie});
        }
        return;
    }
    case G::Salle:
        AjouterSallesConcernees(AListe, ANumero, ASansSousRessources, ASansParents, ASalleLocale);
        return;
    default: return;
    }
}

void TRequetesRessource::RessourcesLiees(TypeListeGenreRessourceEtNumero &AListe,
                                         const TypeDateEffet &ADateEffet, G AGenre,
                                         uint32_t ANumero, bool AAvecSousRessources,
                                         bool AAvecParents, bool AAvecGroupes,
                                         bool AFamilleEntiere) const {
    RessourcesConcernees(AListe, ADateEffet, AGenre, ANumero, !AAvecSousRessources, !AAvecParents,
                         !AAvecGroupes, !AFamilleEntiere);
    if (!AAvecSousRessources || AGenre != G::Groupe) return;
    TypeEnsembleGenreRessourceEtNumero ensemble(AListe.Items());
    TypeListeGenreRessourceEtNumero autres;
    for (const TypeGenreRessourceEtNumero &r : AListe.Items()) {
        if (r == TypeGenreRessourceEtNumero{AGenre, ANumero}) continue;
        RessourcesConcernees(autres, ADateEffet, r.Genre, r.Numero, false, false, !AAvecGroupes,
                             false);
        ensemble.Add(autres.Items());
    }
    AListe.Clear();
    AListe.Append(ensemble.Items());
}

void TRequetesRessource::RessourcesLieesParGenre(G AGenre, uint32_t ANumero,
                                                 TypeEnsemblesRessources &AEnsembles) const {
    InitialiserEnsemblesParGenreRessource(AEnsembles);
    TypeListeGenreRessourceEtNumero liste;
    RessourcesConcernees(liste, TypeDateEffet::MakeAnnuel, AGenre, ANumero, AGenre != G::Classe,
                         true, AGenre != G::Classe && AGenre != G::PartieDivision, true);
    AjouterRessourcesAuxEnsembles(AEnsembles, liste.Items());
    if (AGenre == G::Classe)
        AEnsembles[G::Groupe].Add(FTables.Compositions.GroupesDeComposantes(
            G::PartieDivision, FTables.Parties.PartiesDeLaClasse(ANumero), false));
}

TypeListeGenreRessourceEtNumero
TRequetesRessource::MembresDeRessource(const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero,
                                       bool AAvecPartiesLiees) const {
    TypeListeGenreRessourceEtNumero membres;
    TypeEnsembleGenreRessourceEtNumero vus;
    const auto ajouter = [&](TypeGenreRessourceEtNumero R) {
        if (R.Numero != 0 && vus.Add(R)) membres.Append(R);
    };
    const auto ajouterPartie = [&](uint32_t APartie) {
        ajouter({G::PartieDivision, APartie});
        if (AAvecPartiesLiees)
            for (const uint32_t liee : FPartiesLiees.PartiesLieesDePartie(ADateEffet, APartie))
                ajouter({G::PartieDivision, liee});
    };
    const auto ajouterMembre = [&](TypeGenreRessourceEtNumero R) {
        if (R.Genre == G::PartieDivision) return ajouterPartie(R.Numero);
        ajouter(R);
        if (R.Genre == G::Classe)
            for (const uint32_t partie : FTables.Parties.PartiesDeLaClasse(R.Numero))
                ajouterPartie(partie);
    };
    ajouterMembre({AGenre, ANumero});
    if (AGenre == G::Groupe)
        for (const TypeGenreRessourceEtNumero &c :
             FTables.Compositions.ListeComposantesDuGroupe(ANumero))
            ajouterMembre(c);
    return membres;
}

bool TRequetesRessource::PartiesLiees(const TypeDateEffet &ADateEffet, uint32_t APartie1,
                                      uint32_t APartie2) const {
    // A declared link joins its two parts whichever was stored first.
    if (FTables.LiensParties.EstRelation(APartie1, APartie2) ||
        FTables.LiensParties.EstRelation(APartie2, APartie1))
        return true;
    const uint32_t classe = FTables.Parties.GetNumeroClasse(APartie1);
    return classe != 0 && classe == FTables.Parties.GetNumeroClasse(APartie2) &&
           FPartiesLiees.SontLieesParEleves(ADateEffet, APartie1, APartie2);
}

bool TRequetesRessource::RessourcesSeChevauchent(const TypeDateEffet &ADateEffet, G AGenre1,
                                                 uint32_t ANumero1, G AGenre2,
                                                 uint32_t ANumero2) const {
    if (GenresRessourceNonComparables(AGenre1, AGenre2)) return false;
    if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
    switch (AGenre1) {
    case G::Groupe:
        return (AGenre2 == G::Classe || AGenre2 == G::PartieDivision) &&
               FTables.Compositions.EstComposanteDuGroupe(ANumero1, AGenre2, ANumero2);
    case G::Classe:
        if (AGenre2 == G::Groupe)
            return FTables.Compositions.EstComposanteDuGroupe(ANumero2, G::Classe, ANumero1);
        if (AGenre2 == G::PartieDivision)
            return FTables.Parties.GetNumeroClasse(ANumero2) == ANumero1;
        return false;
    case G::PartieDivision:
        if (AGenre2 == G::Groupe)
            return FTables.Compositions.EstComposanteDuGroupe(ANumero2, G::PartieDivision,
                                                              ANumero1);
        if (AGenre2 == G::Classe) return FTables.Parties.GetNumeroClasse(ANumero1) == ANumero2;
        return PartiesLiees(ADateEffet, ANumero1, ANumero2);
    case G::Salle:
        return FTables.RelationsSalles.SalleEstDansGroupe(ANumero1, ANumero2) ||
               FTables.RelationsSalles.SalleEstDansGroupe(ANumero2, ANumero1);
    default: return false;
    }
}

bool TRequetesRessource::SontRessourcesLiees(const TypeDateEffet &ADateEffet, G AGenre,
                                             uint32_t ANumero1, uint32_t ANumero2) const {
    switch (AGenre) {
    case G::PartieDivision: return PartiesLiees(ADateEffet, ANumero1, ANumero2);
    case G::Salle:
        return ANumero1 != 0 && (ANumero1 == FTables.RelationsSalles.GetGroupeDeSalle(ANumero2) ||
                                 ANumero1 == FTables.RelationsSalles.SalleRacine(ANumero2));
    default: return false;
    }
}

bool TRequetesRessource::GroupeContientRessourceLiee(const TypeDateEffet &ADateEffet, G AGenre,
                                                     uint32_t ANumero, uint32_t AGroupe) const {
    TypeListeGenreRessourceEtNumero liste;
    RessourcesConcernees(liste, ADateEffet, AGenre, ANumero,
                         AGenre != G::Classe && AGenre != G::PartieDivision, true, true, true);
    for (const TypeGenreRessourceEtNumero &r : liste)
        if (FTables.Compositions.EstComposanteDuGroupe(AGroupe, r.Genre, r.Numero)) return true;
    return false;
}

bool TRequetesRessource::GroupeContientComposanteLiee(const TypeDateEffet &ADateEffet,
                                                      uint32_t AGroupe1, uint32_t AGroupe2) const {
    for (const TypeGenreRessourceEtNumero &c :
         FTables.Compositions.ListeComposantesDuGroupe(AGroupe2))
        if (GroupeContientRessourceLiee(ADateEffet, c.Genre, c.Numero, AGroupe1)) return true;
    return false;
}

bool TRequetesRessource::GroupesSontDisjoints(const TypeDateEffet &ADateEffet, uint32_t AGroupe1,
                                              uint32_t AGroupe2, bool AIgnorerGaev) const {
    if (!AIgnorerGaev &&
        FRequetesGroupe.EstGroupeGaev(AGroupe1) != FRequetesGroupe.EstGroupeGaev(AGroupe2))
        return false;
    if (FTables.Compositions.GroupesOntComposanteCommune(AGroupe1, AGroupe2)) return false;
    for (const auto &[groupe, autre] :
         {std::pair{AGroupe1, AGroupe2}, std::pair{AGroupe2, AGroupe1}})
        for (const uint32_t classe : FTables.Compositions.ClassesEntieresDuGroupe(groupe))
            if (GroupeContientRessourceLiee(ADateEffet, G::Classe, classe, autre)) return false;
    return true;
}

bool TRequetesRessource::ClasseEstDansUnGroupe(uint32_t AClasse) const {
    TypeListeGenreRessourceEtNumero liste;
    RessourcesConcernees(liste, TypeDateEffet::MakeAnnuel, G::Classe, AClasse, false, true, true,
                         true);
    for (const TypeGenreRessourceEtNumero &r : liste)
        if (FTables.Compositions.ComposanteEstDansUnGroupe(r.Genre, r.Numero)) return true;
    return false;
}

bool TRequetesRessource::RessourceEstDeLaClasse(G AGenre, uint32_t ANumero,
                                                uint32_t AClasse) const {
    switch (AGenre) {
    case G::Groupe: return FRequetesGroupe.GroupeContientClasse(ANumero, AClasse);
    case G::Classe: return ANumero == AClasse;
    case G::PartieDivision: return FTables.Parties.GetNumeroClasse(ANumero) == AClasse;
    default: return false;
    }
}

bool TRequetesRessource::EstRessourceGaev(G AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case G::Groupe: return FRequetesGroupe.EstGroupeGaev(ANumero);
    case G::PartieDivision: return FTables.Parties.EstDePartitionGaev(ANumero);
    case G::Partition: return FTables.Partitions.EstGaev(ANumero);
    default: return false;
    }
}
