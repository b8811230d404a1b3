#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/crypto/LoginChiffre.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/SourceIdentifiant.h"
#include "school/types/GenreRessourceSourceIdentifiant.h"

#include <QString>

#include <cstdint>

// The identifier an outside source gives one resource of the base.
struct TypeIdSourceIdentifiant {
    uint32_t Ident;
    TypeGenreRessourceSourceIdentifiant GenreRessource;
    uint32_t NumeroRessource;         // in the genre's table; never 0
    uint32_t NumeroSourceIdentifiant; // never 0
    TypeLoginChiffre Identifiant;     // kept enciphered
    bool JamaisRapproche;             // the resource was never matched with this identifier
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIdSourceIdentifiant, TAV_CHAMP(Ident), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource), TAV_CHAMP(NumeroSourceIdentifiant),
                             TAV_CHAMP(Identifiant), TAV_CHAMP(JamaisRapproche))

class TXiIdSourceIdentifiant_Base : public TXiClientServeur<TypeIdSourceIdentifiant> {
    TAV_CLASSE_XI(TXiIdSourceIdentifiant_Base, TXiClientServeur_)
public:
    // The resources are reached through the genre association; only the tables whose
    // reserved row is forbidden are read.
    TXiIdSourceIdentifiant_Base(TXiClasse &AClasses, TXiClientServeur_ &AEleves,
                                TXiClientServeur_ &AElevesHistorique,
                                TXiClientServeur_ &AEntitesSync, TXiGroupe &AGroupes,
                                TXiClientServeur_ &AInspecteurs, TXiClientServeur_ &AMaitresDeStage,
                                TXiClientServeur_ &AMateriels, TXiMatiere &AMatieres,
                                TXiClientServeur_ &APersonnels, TXiProfesseur &AProfesseurs,
                                TXiClientServeur_ &AResponsables, TXiSalle &ASalles,
                                TXiSourceIdentifiant &ASources);
    void DeclarerReferencements() override;
    // The empty class, group, subject and room and the first placeholder teacher, read at
    // each call: the base calls it again after every read.
    void DeclarerValeursInterdites() override;
    void ValeursParDefautDe(TypeIdSourceIdentifiant &ARecord) const override;

    // The mode of the identifier key: a row never matched is left out, so that it may share
    // its identifier.
    static TypeModeIndexation JamaisRapprocheFaux(const TypeIdSourceIdentifiant &ARecord);

    // A row whose identifier does not decipher would make every comparison of the
    // identifier key raise: it is refused, with the login's error, before any index moves.
    uint32_t CreerArticle(const void *ARecord) override;
    bool ModifierArticle(uint32_t ANumero, const void *ARecord) override;

protected:
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    TXiSourceIdentifiant &FSources;
    using TIndex = TIndexComparaison<TypeIdSourceIdentifiant>;
    TIndex *FIndexSourceRessource, *FIndexIdentifiant, *FIndexRessource;
};

class TXiIdSourceIdentifiant : public TXiIdSourceIdentifiant_Base {
    TAV_CLASSE_XI(TXiIdSourceIdentifiant, TXiIdSourceIdentifiant_Base)
public:
    using TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base;

    uint32_t NumeroDeRessource(uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre,
                               uint32_t ARessource) const;
    bool ExisteRessource(uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre,
                         uint32_t ARessource) const;
    // 0 also for a key the identifier index would not hold.
    uint32_t NumeroDIdentifiant(const TypeLoginChiffre &AIdentifiant, uint32_t ASource,
                                TypeGenreRessourceSourceIdentifiant AGenre) const;
    bool ExisteIdentifiant(uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre,
                           const TypeLoginChiffre &AIdentifiant) const;
    // 0 for an empty text, without a search.
    uint32_t RessourceDIdentifiant(const QString &AIdentifiant,
                                   TypeGenreRessourceSourceIdentifiant AGenre,
                                   uint32_t ASource) const;
    // In clear, empty without a row; raises the login's error when it does not decipher.
    QString IdentifiantDeRessource(uint32_t ARessource, TypeGenreRessourceSourceIdentifiant AGenre,
                                   uint32_t ASource) const;
    // An empty login without a row.
    TypeLoginChiffre LoginDeRessource(uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre,
                                      uint32_t ARessource) const;
    TCardinalDynArray IdentifiantsDeRessource(uint32_t ARessource,
                                              TypeGenreRessourceSourceIdentifiant AGenre) const;
    TCardinalDynArray IdentifiantsDeSource(uint32_t ASource) const;
    uint32_t GetNumeroSourceIdentifiant(uint32_t ANumero) const;
};
