#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/EtablissementBase.h"

#include <QString>
#include <cstdint>

// A group of pupils as the national management data bring it.
struct TypeGroupeGEP {
    uint32_t Ident;
    QString Nom; // unique per establishment base
    uint32_t Effectif;
    bool Traite;
    QString ANFF;
    uint32_t NumeroEtablissementBase; // never 0
    uint32_t NumeroContrat;           // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupeGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(Effectif),
                             TAV_CHAMP(Traite), TAV_CHAMP(ANFF), TAV_CHAMP(NumeroEtablissementBase),
                             TAV_CHAMP(NumeroContrat))

class TXiGroupeGEP_Base : public TXiClientServeur<TypeGroupeGEP> {
    TAV_CLASSE_XI(TXiGroupeGEP_Base, TXiClientServeur_)
public:
    TXiGroupeGEP_Base(TXiContrat &AContrats, TXiEtablissementBase &AEtablissementsBase);

    void DeclarerReferencements() override;

protected:
    TXiContrat &FContrats;
    TXiEtablissementBase &FEtablissementsBase;
    TIndexComparaison<TypeGroupeGEP> *FIndexEtablissementNom;
    TIndexComparaison<TypeGroupeGEP> *FIndexContrat;
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
    TAV_CLASSE_XI(TXiGroupeGEP, TXiGroupeGEP_Base)
public:
    using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

    // Of the main establishment base and the initial contract, as they are now.
    void ValeursParDefautDe(TypeGroupeGEP &ARecord) const override;

    // 0 when none.
    uint32_t NumeroDeGroupeGEP(uint32_t AEtablissementBase, const QString &ANom) const;
    TCardinalDynArray GroupesGEPDeContrat(uint32_t AContrat) const;
    // By name.
    TCardinalDynArray GroupesGEPDEtablissement(uint32_t AEtablissementBase) const;
};
