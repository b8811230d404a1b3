#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/ModeAffectationPonderation.h"

#include <QString>
#include <cstdint>

class TParametresPrevisionnel;

// A teaching discipline of the national nomenclature, which subjects belong to and teachers
// were recruited in, with its effective forecast durations.
struct TypeDiscipline {
    uint32_t Ident;
    QString Nom;                  // its code ("L1900"); unique
    uint32_t NumeroDisciplineGEP; // 0 allowed
    QString Libelle;
    TypeDureesPondereesPrevSelonCalcul PonderationsEffectives;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDiscipline, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroDisciplineGEP), TAV_CHAMP(Libelle),
                             TAV_CHAMP(PonderationsEffectives))

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
    TAV_CLASSE_XI(TXiDiscipline_Base, TXiClientServeur_)
public:
    TXiDiscipline_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel,
                       TXiDisciplineGEP &ADisciplinesGEP);

    void DeclarerReferencements() override;

protected:
    TPtr<TParametresPrevisionnel> FPrevisionnel;
    TXiDisciplineGEP &FDisciplinesGEP;
    TIndexComparaison<TypeDiscipline> *FIndexNom;
    TIndexComparaison<TypeDiscipline> *FIndexDisciplineGEP;
    TIndexComparaison<TypeDiscipline> *FIndexLibelle;
    TIndexComparaison<TypeDiscipline> *FIndexLibelleNom;
    TIndexComparaison<TypeDiscipline> *FIndexNomSansCasse;
};

class TXiDiscipline : public TXiDiscipline_Base {
    TAV_CLASSE_XI(TXiDiscipline, TXiDiscipline_Base)
public:
    using TXiDiscipline_Base::TXiDiscipline_Base;

    // Both forecast durations undefined.
    void ValeursParDefautDe(TypeDiscipline &ARecord) const override;

    uint32_t NumeroDeNom(const QString &ANom) const;
    TCardinalDynArray DisciplinesDeDisciplineGEP(uint32_t ADisciplineGEP) const;
    // 0 for 0, whatever the disciplines without a national link.
    uint32_t NumeroDeDisciplineGEP(uint32_t ADisciplineGEP) const;
    // The code N and label L, trimmed: 0 N; 1 L; 2 N, then ASeparateur and L when there is
    // one; 3 L, then ASeparateur and N when there is one; 4 L, else N; 5 L when there is no
    // code, else "L (N)" with L as stored. Empty for a missing row or another form.
    QString LibelleSelonForme(uint32_t ANumero, int32_t AForme, const QString &ASeparateur) const;
    QString GetNom(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    QString NomEtLibelle(uint32_t ANumero) const;
    QString NomEtLibelleLarge(uint32_t ANumero) const;
    QString LibelleOuNom(uint32_t ANumero) const;
    QString StrLibelles(const TCardinalDynArray &ANumeros) const;
    int32_t NombreDisciplines() const { return NombreArticles(); }
    // The entry of the forecast's calculation mode as it is now.
    TypeDureePondereePrev PonderationEffective(uint32_t ANumero) const;
    bool EstDisciplineAutreQueL1900(uint32_t ANumero) const;

    static TypeDureePondereePrev PonderationIndefinie() {
        return TypeDureePondereePrev::Create(DureeIndefinie, mapDefaut, 0);
    }
};
