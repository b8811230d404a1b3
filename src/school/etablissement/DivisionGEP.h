#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"

#include <QString>
#include <cstdint>

// A class division as the national teacher-and-class files bring it; a class keeps the
// division it comes from.
struct TypeDivisionGEP {
    uint32_t Ident;
    QString Nom; // unique per establishment base and part flag
    uint32_t Effectif;
    bool Partie;
    uint32_t NumeroProfPrincipal; // national teacher; 0 allowed
    bool Traite;                  // matched by the import
    QString ANFF;
    uint32_t NumeroEtablissementBase; // never 0
    uint32_t NumeroContrat;           // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDivisionGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(Effectif),
                             TAV_CHAMP(Partie), TAV_CHAMP(NumeroProfPrincipal), TAV_CHAMP(Traite),
                             TAV_CHAMP(ANFF), TAV_CHAMP(NumeroEtablissementBase),
                             TAV_CHAMP(NumeroContrat))

class TXiDivisionGEP_Base : public TXiClientServeur<TypeDivisionGEP> {
    TAV_CLASSE_XI(TXiDivisionGEP_Base, TXiClientServeur_)
public:
    TXiDivisionGEP_Base(TXiContrat &AContrats, TXiEtablissementBase &AEtablissementsBase,
                        TXiProfesseurGEP &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiContrat &FContrats;
    TXiEtablissementBase &FEtablissementsBase;
    TXiProfesseurGEP &FProfesseurs;
    TIndexComparaison<TypeDivisionGEP> *FIndexEtablissementPartieNom;
    TIndexComparaison<TypeDivisionGEP> *FIndexPartieNom;
    TIndexComparaison<TypeDivisionGEP> *FIndexContrat;
    TIndexComparaison<TypeDivisionGEP> *FIndexProfPrincipal;
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
    TAV_CLASSE_XI(TXiDivisionGEP, TXiDivisionGEP_Base)
public:
    using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

    // Of the main establishment base and the initial contract, as they are now.
    void ValeursParDefautDe(TypeDivisionGEP &ARecord) const override;

    // 0 when none.
    uint32_t NumeroDivisionGEP(uint32_t AEtablissementBase, bool APartie,
                               const QString &ANom) const;
    // Of any establishment base; the first in index order, 0 when none.
    uint32_t NumeroDivisionGEPDeNom(const QString &ANom, bool APartie) const;
    // By part flag, then name.
    TCardinalDynArray DivisionsGEPDeEtablissementBase(uint32_t AEtablissementBase) const;
    TCardinalDynArray DivisionsGEPAvecNumeroContrat(uint32_t AContrat) const;
    TCardinalDynArray DivisionsGEPAvecProfPrincipal(uint32_t AProfesseur) const;
    QString GetNom(uint32_t ANumero) const;
};
