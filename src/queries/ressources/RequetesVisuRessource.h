#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/ressources/RequetesVisuGroupe.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// How a class part is written, N its name, C its class's, P its partition's.
enum TypeChainePartieDeClasse : uint8_t {
    Partie_Nom,                // N
    Partie_PartitionNom,       // <P> N
    Partie_ClasseNom,          // <C> N
    Partie_ClassePartitionNom, // <C> <P> N
    Partie_UniquementClasse    // <C>
};

// How a group is named: under its sibling-product name, and then between square brackets.
enum TypeOptionNomGroupe : uint8_t { ONG_PourDorvane, ONG_FormatStandard };
using TypeOptionsNomGroupe = TEnsembleDe<TypeOptionNomGroupe, ONG_PourDorvane, ONG_FormatStandard>;

// The display name of any resource from its kind and number, the names of the tables without
// a display query of their own (classes, parts, partitions, rooms, equipment, levels) and
// lists of them. Parents (kind 6) have no name here.
class TRequetesVisuRessource : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRessource, TRequetesViVUR)
public:
    // The resource queries are kept by the base but read by no text.
    TRequetesVisuRessource(TXiClasse &AClasses, TXiGroupe &, TXiMatiere &AMatieres,
                           TXiMateriel &AMateriels, TXiNiveau &ANiveaux,
                           TXiPartieDeClasse &AParties, TXiPartition &APartitions,
                           TXiSalle &ASalles, TXiRelationSalles &ARelationsSalles,
                           TRequetesEleve &ARequetesEleve, TRequetesGroupe &ARequetesGroupe,
                           TRequetesRessource &, TRequetesVisuProfesseur &AProfesseurs,
                           TRequetesVisuPersonnel &APersonnels, TRequetesVisuEleve &AEleves,
                           TRequetesVisuGroupe &AGroupes)
        : FClasses(AClasses), FMatieres(AMatieres), FMateriels(AMateriels), FNiveaux(ANiveaux),
          FParties(AParties), FPartitions(APartitions), FSalles(ASalles),
          FRelationsSalles(ARelationsSalles), FRequetesEleve(ARequetesEleve),
          FRequetesGroupe(ARequetesGroupe), FProfesseurs(AProfesseurs), FPersonnels(APersonnels),
          FEleves(AEleves), FGroupes(AGroupes) {}

    QString StrNomRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeModeNomEtPrenom AMode,
                            TypeChainePartieDeClasse APartie, TypeOptionsNomGroupe AOptions) const;
    // Groups in the standard form; a part written alone as "<name>".
    QString StrNomRessourceFormatStandard(TypeGenreRessource AGenre, uint32_t ANumero,
                                          bool APourDorvane, TypeModeNomEtPrenom AMode,
                                          TypeChainePartieDeClasse APartie) const;
    // In the given order, empty names skipped.
    QString StrNomsRessourcesDuGenre(TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros,
                                     const QString &ASeparateur, TypeModeNomEtPrenom AMode,
                                     TypeChainePartieDeClasse APartie,
                                     TypeOptionsNomGroupe AOptions) const;
    // Kind by kind (teachers first), each kind by ascending number, a pair given twice once.
    QString StrNomsRessources(const TypeListeGenreRessourceEtNumero &ARessources,
                              const QString &ASeparateur, TypeModeNomEtPrenom AMode,
                              TypeChainePartieDeClasse APartie,
                              TypeOptionsNomGroupe AOptions) const;

    QString StrNomClasse(uint32_t AClasse) const;
    QString StrNomsClasses(std::span<const uint32_t> AClasses, const QString &ASeparateur) const;
    // By class name, each class once, missing ones dropped.
    QString StrNomsClassesTriees(std::span<const uint32_t> AClasses,
                                 const QString &ASeparateur) const;
    QString StrNomNiveauDeClasse(uint32_t AClasse) const;
    // "-" for a headcount of 0.
    QString StrEffectifClasse(uint32_t AClasse) const;
    QString StrNomClasseDeEleve(uint32_t AEleve) const;
    QString StrNomGroupe(uint32_t AGroupe, TypeOptionsNomGroupe AOptions) const;
    QStringList StrNomsNiveauxDuGroupe(uint32_t AGroupe) const;
    // With AAvecMarge six blanks before the text of an existing part.
    QString StrNomPartieDeClasse(uint32_t APartie, TypeChainePartieDeClasse AChaine,
                                 bool AAvecMarge) const;
    QString StrNomsPartiesDeClasse(std::span<const uint32_t> AParties,
                                   TypeChainePartieDeClasse AChaine,
                                   const QString &ASeparateur) const;
    QString StrNomsClassesTriesDesParties(std::span<const uint32_t> AParties,
                                          const QString &ASeparateur) const;
    QString StrEffectifPartieDeClasse(uint32_t APartie) const;
    QString StrNomPartition(uint32_t APartition, bool AAvecClasse) const;
    QString StrNomSalle(uint32_t ASalle) const;
    // Empty names kept: a missing room leaves two separators side by side.
    QString StrNomSalles(std::span<const uint32_t> ASalles, const QString &ASeparateur) const;
    QString StrNombreSalle(uint32_t ASalle) const;
    QString StrInfosSalle(uint32_t ASalle) const;
    QString StrNomGroupeDeSalles(uint32_t ASalle, bool AEntreParentheses, bool AAvecBlanc) const;
    QString StrNomMateriel(uint32_t AMateriel) const;
    QString StrNombreMateriel(uint32_t AMateriel) const;
    QString StrInfosMateriel(uint32_t AMateriel) const;
    // The classes, then the parts, through which the pupil belongs to the groups.
    QString StrComposantesDeEleveDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                             TDateTime ADebut, TDateTime AFin,
                                             TypeChainePartieDeClasse AChaine,
                                             const QString &ASeparateur) const;
    // "???" outside the named kinds.
    static QString StrLibelleGenre(TypeGenreRessource AGenre);
    // "" outside 0..10.
    static QString StrAucunDuGenre(TypeGenreRessource AGenre);

private:
    TXiClasse &FClasses;
    TXiMatiere &FMatieres;
    TXiMateriel &FMateriels;
    TXiNiveau &FNiveaux;
    TXiPartieDeClasse &FParties;
    TXiPartition &FPartitions;
    TXiSalle &FSalles;
    TXiRelationSalles &FRelationsSalles;
    TRequetesEleve &FRequetesEleve;
    TRequetesGroupe &FRequetesGroupe;
    TRequetesVisuProfesseur &FProfesseurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuEleve &FEleves;
    TRequetesVisuGroupe &FGroupes;
};
