/*
 * Declares the national subject record and its table, in which rows belong to an establishment
 * base. The base class sets up the link and five indexes; the derived class supplies default
 * values for a new row, searches by code, and reads single fields. Searches give row numbers,
 * which the readers take as their argument.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/EtablissementBase.h"

#include <QString>
#include <cstdint>

// A subject of the national structure files, under the establishment base it came for.
struct TypeMatiereGEP {
    uint32_t Ident;
    QString CodeSTS;
    QString CodeGestion;
    QString Libelle;
    QString LibelleLong;
    bool Traite;
    uint32_t NumeroEtablissementBase; // required
    bool MatiereETP;
    QString CodeMatiereNationale; // empty when the file gave none
};
// Fields follow the declaration order; a new field must be added to both lists.
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiereGEP, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(CodeGestion), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(Traite), TAV_CHAMP(NumeroEtablissementBase),
                             TAV_CHAMP(MatiereETP), TAV_CHAMP(CodeMatiereNationale))

class TXiMatiereGEP_Base : public TXiClientServeur<TypeMatiereGEP> {
    TAV_CLASSE_XI(TXiMatiereGEP_Base, TXiClientServeur_)
public:
    explicit TXiMatiereGEP_Base(TXiEtablissementBase &AEtablissementsBase);

    void DeclarerReferencements() override;

protected:
    // Also asked for the main establishment base when a new row gets its default values.
    TXiEtablissementBase &FEtablissementsBase;
    // Unique per base; serves the exact search by management code.
    TIndexComparaison<TypeMatiereGEP> *FIndexEtablissementCodeGestion;
    // Unique per base; serves both the STS code search and the list of a base's subjects.
    TIndexComparaison<TypeMatiereGEP> *FIndexEtablissementCodeSTS;
    TIndexComparaison<TypeMatiereGEP> *FIndexLibelleLong;
    TIndexComparaison<TypeMatiereGEP> *FIndexLibelle;
    // STS code without the establishment base, so one code may lead to several rows.
    TIndexComparaison<TypeMatiereGEP> *FIndexCodeSTS;
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
    TAV_CLASSE_XI(TXiMatiereGEP, TXiMatiereGEP_Base)
public:
    using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

    // The main establishment base, read at the call.
    void ValeursParDefautDe(TypeMatiereGEP &ARecord) const override;

    // The establishment base is part of the key: a code known under another base is not found.
    uint32_t NumeroMatiereGEPDeCodeGestion(uint32_t AEtablissementBase,
                                           const QString &ACodeGestion) const;
    uint32_t NumeroMatiereGEPDeCodeSTS(uint32_t AEtablissementBase, const QString &ACodeSTS) const;
    // By CodeSTS.
    TCardinalDynArray MatieresGEPDeLEtablissement(uint32_t AEtablissementBase) const;
    // The base of one subject row; the argument is a row number, not a code.
    uint32_t NumeroEtablissementBase(uint32_t AMatiereGEP) const;
    QString CodeGestion(uint32_t AMatiereGEP) const;
    QString CodeSTS(uint32_t AMatiereGEP) const;
    QString LibelleLong(uint32_t AMatiereGEP) const;
    // Libelle; with ALongSiVide, LibelleLong when Libelle is empty.
    QString LibelleOuLibelleLong(uint32_t AMatiereGEP, bool ALongSiVide) const;
    // CodeMatiereNationale, or CodeSTS when it is empty.
    QString CodeNational(uint32_t AMatiereGEP) const;
};
