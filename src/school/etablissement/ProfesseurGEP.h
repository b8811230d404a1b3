/*
 * Describes a teacher read from the national files and the table that holds such teachers. The
 * base class owns the structure: the links to establishment bases, functions and grades, and the
 * indexes. The derived class adds default values, lookups and accessors on top of them. A typical
 * use finds a record number by individual or by name, then passes it to the accessors.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/types/InfoTypeDuree.h"
#include "school/types/ModeNomEtPrenom.h"

#include <QString>
#include <cstdint>

// A teacher as the national teacher-and-class files bring them, kept until matched with the
// base's teachers.
struct TypeProfesseurGEP {
    uint32_t Ident;
    // Identifies a teacher only together with the establishment base and the resource kind, the
    // other two fields of FIndexIndividu.
    QString NumeroIndividu;
    QString Nom;
    QString Prenom;
    QString Abreviation;
    uint32_t Sexe;                    // the civility code of TexteCivilite
    bool Traite;                      // matched by the import
    uint32_t NumeroEtablissementBase; // never 0
    TypeRessourceProfesseur TypeRessourceProf;
    // Kept as text beside NumeroFonctionProf, which is the link to a record of the function table.
    QString Fonction; // as the file writes it
    // Declared below with TAV_CHAMP_DATE, unlike the other fields, because its type alone doesn't
    // say that it is a date.
    double DateNaissance;
    QString NomJeuneFille;
    TypeDuree Apport;
    uint32_t NumeroGrade;        // 0 allowed
    uint32_t NumeroFonctionProf; // 0 allowed
};
// The indexes and references name these fields in strings, so renaming one means changing those
// strings too; the compiler doesn't link them.
TAV_INFO_TYPE_ENREGISTREMENT(TypeProfesseurGEP, TAV_CHAMP(Ident), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Nom), TAV_CHAMP(Prenom), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(Sexe), TAV_CHAMP(Traite), TAV_CHAMP(NumeroEtablissementBase),
                             TAV_CHAMP(TypeRessourceProf), TAV_CHAMP(Fonction),
                             TAV_CHAMP_DATE(DateNaissance), TAV_CHAMP(NomJeuneFille),
                             TAV_CHAMP(Apport), TAV_CHAMP(NumeroGrade),
                             TAV_CHAMP(NumeroFonctionProf))

class TXiProfesseurGEP_Base : public TXiClientServeur<TypeProfesseurGEP> {
    TAV_CLASSE_XI(TXiProfesseurGEP_Base, TXiClientServeur_)
public:
    TXiProfesseurGEP_Base(TXiEtablissementBase &AEtablissementsBase, TXiFonctionProf &AFonctions,
                          TXiGrade &AGrades);

    void DeclarerReferencements() override;

protected:
    // The three tables are held by reference, not owned, and have to outlive this one.
    TXiEtablissementBase &FEtablissementsBase;
    TXiFonctionProf &FFonctions;
    TXiGrade &FGrades;
    // Backs NumeroProfesseurGEPDeNomPrenom and is the index proposed for the establishment base
    // reference.
    TIndexComparaison<TypeProfesseurGEP> *FIndexNomPrenom;
    TIndexComparaison<TypeProfesseurGEP> *FIndexIndividu;
    // Proposed for the function reference; the lookups of the derived class don't go through it,
    // nor through FIndexGrade.
    TIndexComparaison<TypeProfesseurGEP> *FIndexFonction;
    TIndexComparaison<TypeProfesseurGEP> *FIndexGrade;
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
    TAV_CLASSE_XI(TXiProfesseurGEP, TXiProfesseurGEP_Base)
public:
    using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

    // Of the main establishment base as it is now, an Epp teacher.
    void ValeursParDefautDe(TypeProfesseurGEP &ARecord) const override;

    // 0 when none.
    uint32_t NumeroProfesseurGEPDeIndividu(uint32_t AEtablissementBase,
                                           TypeRessourceProfesseur ATypeRessource,
                                           const QString &ANumeroIndividu) const;
    // The first of that name; 0 when none.
    uint32_t NumeroProfesseurGEPDeNomPrenom(uint32_t AEtablissementBase, const QString &ANom,
                                            const QString &APrenom) const;
    // By resource kind, then individual number.
    TCardinalDynArray ProfesseursGEPDeEtablissementBase(uint32_t AEtablissementBase) const;
    // Same order as ProfesseursGEPDeEtablissementBase; an establishment base without teachers
    // gives an empty array.
    TCardinalDynArray
    ProfesseursGEPDeEtablissementBaseEtTypes(uint32_t AEtablissementBase,
                                             const TypeRessourcesProfesseur &ATypes) const;
    // This and the accessors that follow accept a number without a record and then return a
    // default value, 0 or an empty text, except for the kind, which falls back to RP_Epp.
    uint32_t GetNumeroEtablissementBase(uint32_t ANumero) const;
    TypeRessourceProfesseur GetTypeRessourceProf(uint32_t ANumero) const;
    QString GetNom(uint32_t ANumero) const;
    QString GetPrenom(uint32_t ANumero) const;
    QString GetNumeroIndividu(uint32_t ANumero) const;
    // 1 "M.", 2 "Mme", 3 "Mlle"; empty for any other code.
    static QString TexteCivilite(uint32_t ASexe);
    // Empty for a number without a record.
    QString NomPrenomProfesseurGEP(uint32_t ANumero, TypeModeNomEtPrenom AMode) const;
};
