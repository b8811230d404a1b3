/*
 * Declares the record of a pedagogical inspector and the table class that keeps these records. The
 * record holds no login, civility or contact details itself, only the numbers of rows in three
 * other tables. The base class takes those tables by reference and owns the index pointers, and
 * the derived class adds the queries that read them. A town is reached in two steps, from the
 * inspector to the contact-details row and from there to the town.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/lieux/Coordonnees.h"

#include <QString>
#include <cstdint>

// A pedagogical inspector, who inspects teachers.
struct TypeInspecteurPedagogique {
    // The number by which the queries below return and accept an inspector.
    uint32_t Ident;
    uint32_t NumeroCivilite; // 0 allowed
    QString Nom;             // with Prenom, unique
    QString Prenom;
    uint32_t NumeroAuthentifiant;          // never 0
    // Four separate fields point into authentication rows; this one and NumeroAuthentifiant must
    // be filled, while the CAS and ENT import ones may stay 0.
    uint32_t NumeroAuthentifiantENT;       // never 0
    uint32_t NumeroAuthentifiantCAS;       // 0 allowed
    uint32_t NumeroAuthentifiantImportENT; // 0 allowed
    uint32_t NumeroCoordonnees;            // 0 allowed
    // Whether the inspector is in the current extraction; ValeursParDefautDe sets it for a new
    // record.
    bool EstExtrait;
};
// The list names the ten fields of the struct in their declaration order; a field added to the
// struct does not appear here by itself.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInspecteurPedagogique, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCivilite),
                             TAV_CHAMP(Nom), TAV_CHAMP(Prenom), TAV_CHAMP(NumeroAuthentifiant),
                             TAV_CHAMP(NumeroAuthentifiantENT), TAV_CHAMP(NumeroAuthentifiantCAS),
                             TAV_CHAMP(NumeroAuthentifiantImportENT), TAV_CHAMP(NumeroCoordonnees),
                             TAV_CHAMP(EstExtrait))

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
    TAV_CLASSE_XI(TXiInspecteurPedagogique_Base, TXiClientServeur_)
public:
    // The derived class inherits this constructor, so both classes are built from the same three
    // tables.
    TXiInspecteurPedagogique_Base(TXiAuthentifiant &AAuthentifiants, TXiCivilite &ACivilites,
                                  TXiCoordonnees &ACoordonnees);

    void DeclarerReferencements() override;

protected:
    // References cannot be reseated, so the three tables must exist before this one and outlive
    // it.
    TXiAuthentifiant &FAuthentifiants;
    TXiCivilite &FCivilites;
    TXiCoordonnees &FCoordonnees;
    // These pointers have no initializer, so the constructor must set them before a query runs;
    // InspecteursParNom, for instance, dereferences this one without a check.
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexNomPrenom;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexExtraitNomPrenom;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexNomPrenomSansCasse;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexAuthentifiant;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexAuthentifiantCAS;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexAuthentifiantENT;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexAuthentifiantImportENT;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexCivilite;
    TIndexComparaison<TypeInspecteurPedagogique> *FIndexCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
    TAV_CLASSE_XI(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)
public:
    using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

    // In the order of the name index (name, first name).
    TCardinalDynArray InspecteursParNom() const { return FIndexNomPrenom->Numeros(); }

    // A new inspector enters the extraction.
    void ValeursParDefautDe(TypeInspecteurPedagogique &ARecord) const override;

    // In index order.
    TCardinalDynArray InspecteursAvecNumeroAuthentifiant(uint32_t AAuthentifiant) const;
    TCardinalDynArray InspecteursAvecNumeroAuthentifiantCAS(uint32_t AAuthentifiant) const;
    TCardinalDynArray InspecteursAvecNumeroAuthentifiantENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray InspecteursAvecNumeroAuthentifiantImportENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray InspecteursAvecNumeroCivilite(uint32_t ACivilite) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumero(const QString &ANom, const QString &APrenom, bool AApproche) const;
    // Without the characters of ACaracteres on either side, case and accents ignored; in
    // table order.
    TypeListeCardinal NumerosDeNomEtPrenomSansCaracteres(const QString &ANom,
                                                         const QString &APrenom,
                                                         const QString &ACaracteres) const;
    // The contact-details table's default record for a missing inspector or row.
    TypeCoordonnees CoordonneesDeInspecteur(uint32_t ANumero) const;
    // The inspector record has no town field, so the answer depends on the contact-details row it
    // points to.
    uint32_t NumeroVilleDeInspecteur(uint32_t ANumero) const;
    // In number order.
    TypeListeCardinal InspecteursDeVille(uint32_t AVille) const;
    int32_t NombreInspecteursDeVille(uint32_t AVille) const;
};
