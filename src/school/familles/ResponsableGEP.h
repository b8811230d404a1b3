/*
 * Describes a guardian as imported, with address and telephones held in the record itself, and the
 * table that stores such records. The base class holds the referenced tables and the indexes, and
 * the derived class adds default values and lookups by referenced article. Rows carry no
 * identifier field and no index is unique, so nothing here prevents two identical guardians.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Civilite.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"

#include <QString>
#include <cstdint>

// A guardian as the national pupil files give him, before the transfer into the school's
// guardians. The record has no identifier.
struct TypeResponsableGEP {
    // Compared with case for the identity order, as are Prenoms and Adresse1.
    QString Nom;
    QString NomDeNaissance;
    QString Prenoms;
    // The first address line is part of the identity indexes; the other three lines are not, so
    // changing them does not move the row there.
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    // The town as text. Lookups and references go through NumeroVille instead.
    QString Ville;
    QString Departement;
    uint32_t NumeroVille; // 0 allowed
    uint32_t NumeroPays;  // 0 allowed
    QString Email;
    QString Telephone;
    QString TelephonePortable;
    QString AutreTelephone;
    uint32_t NumeroCivilite; // 0 allowed
    bool AvecSMS;
    uint32_t NumeroSituation;  // 0 allowed
    uint32_t NumeroProfession; // 0 allowed
    bool AdressePrivee;
    // 0 is not the "none" value here, unlike in the Numero fields above.
    uint32_t IdPrv; // $FFFFFFFF when the file gives none or no number
    // Indexed without uniqueness, so several rows may share a value.
    uint32_t IdentSconet;
};
// Names the fields in the order of the struct. A field added, renamed or removed above must be
// changed here as well, and in the texts that name it when indexes and references are created.
TAV_INFO_TYPE_ENREGISTREMENT(TypeResponsableGEP, TAV_CHAMP(Nom), TAV_CHAMP(NomDeNaissance),
                             TAV_CHAMP(Prenoms), TAV_CHAMP(Adresse1), TAV_CHAMP(Adresse2),
                             TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4), TAV_CHAMP(CodePostal),
                             TAV_CHAMP(Ville), TAV_CHAMP(Departement), TAV_CHAMP(NumeroVille),
                             TAV_CHAMP(NumeroPays), TAV_CHAMP(Email), TAV_CHAMP(Telephone),
                             TAV_CHAMP(TelephonePortable), TAV_CHAMP(AutreTelephone),
                             TAV_CHAMP(NumeroCivilite), TAV_CHAMP(AvecSMS),
                             TAV_CHAMP(NumeroSituation), TAV_CHAMP(NumeroProfession),
                             TAV_CHAMP(AdressePrivee), TAV_CHAMP(IdPrv), TAV_CHAMP(IdentSconet))

class TXiResponsableGEP_Base : public TXiClientServeur<TypeResponsableGEP> {
    TAV_CLASSE_XI(TXiResponsableGEP_Base, TXiClientServeur_)
public:
    // The five tables are kept by reference, not copied, so they must outlive this one.
    TXiResponsableGEP_Base(TXiCivilite &ACivilites, TXiPays &APays, TXiProfession &AProfessions,
                           TXiSituation &ASituations, TXiVille &AVilles);

    // An override must still call the inherited version, as this one does, or the base
    // declarations are lost.
    void DeclarerReferencements() override;

protected:
    TXiCivilite &FCivilites;
    TXiPays &FPays;
    TXiProfession &FProfessions;
    TXiSituation &FSituations;
    TXiVille &FVilles;
    // Surname, first names, first address line, then civility; texts differing by case alone are
    // distinct.
    TIndexComparaison<TypeResponsableGEP> *FIndexIdentite;
    TIndexComparaison<TypeResponsableGEP> *FIndexCivilite;
    TIndexComparaison<TypeResponsableGEP> *FIndexIdentSconet;
    // The same key as FIndexIdentite in its looser form, where such texts can meet.
    TIndexComparaison<TypeResponsableGEP> *FIndexIdentiteSansAccents;
    TIndexComparaison<TypeResponsableGEP> *FIndexPays;
    TIndexComparaison<TypeResponsableGEP> *FIndexProfession;
    TIndexComparaison<TypeResponsableGEP> *FIndexSituation;
    TIndexComparaison<TypeResponsableGEP> *FIndexVille;
};

// Adds no data of its own: each lookup reads an index created by the base constructor.
class TXiResponsableGEP : public TXiResponsableGEP_Base {
    TAV_CLASSE_XI(TXiResponsableGEP, TXiResponsableGEP_Base)
public:
    using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

    // No identifier given: IdPrv $FFFFFFFF.
    void ValeursParDefautDe(TypeResponsableGEP &ARecord) const override;

    // The guardians using that article, in index order.
    TCardinalDynArray ResponsablesDeCivilite(uint32_t ACivilite) const;
    // The number is that of a row in the country table, not a country code.
    TCardinalDynArray ResponsablesDePays(uint32_t APays) const;
    TCardinalDynArray ResponsablesDeProfession(uint32_t AProfession) const;
    TCardinalDynArray ResponsablesDeSituation(uint32_t ASituation) const;
    TCardinalDynArray ResponsablesDeVille(uint32_t AVille) const;
};
