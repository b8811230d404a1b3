#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/lieux/Departement.h"

#include <QString>
#include <cstdint>
#include <memory>

// A town, in a department or none.
struct TypeVille {
    uint32_t Ident;
    QString Libelle;
    uint32_t NumeroDepartement; // 0 allowed
    QString CodeCommuneInsee;   // the national statistics code
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeVille, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroDepartement), TAV_CHAMP(CodeCommuneInsee))

class TXiVille_Base : public TXiClientServeur<TypeVille> {
    TAV_CLASSE_XI(TXiVille_Base, TXiClientServeur_)
public:
    explicit TXiVille_Base(TXiDepartement &ADepartements);

    void DeclarerReferencements() override;

protected:
    TXiDepartement &FDepartements;
    TIndexComparaison<TypeVille> *FIndexVille;
    TIndexComparaison<TypeVille> *FIndexCodeInsee;
    TIndexComparaison<TypeVille> *FIndexLibelleSansCasse;
    TIndexComparaison<TypeVille> *FIndexDepartement;
};

class TXiVille : public TXiVille_Base {
    TAV_CLASSE_XI(TXiVille, TXiVille_Base)
public:
    explicit TXiVille(TXiDepartement &ADepartements);
    ~TXiVille() override;

    // A stored town refused as a duplicate of label, department and code gets a label made
    // unique; any other refusal stands.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;

    // The town of exactly that label, department and code; 0 when none.
    uint32_t NumeroDeVille(const QString &ALibelle, uint32_t ADepartement,
                           const QString &ACodeInsee) const;
    TCardinalDynArray VillesDuDepartement(uint32_t ADepartement) const;
    // Every town in the order of label, department and national code.
    TCardinalDynArray VillesParLibelle() const { return FIndexVille->Numeros(); }
    TCardinalDynArray VillesDeCodeInsee(const QString &ACodeInsee) const;
    // The town when exactly one holds the code; 0 otherwise and for the empty code.
    uint32_t NumeroVilleUniqueDeCodeInsee(const QString &ACodeInsee) const;
    // 0 for the empty code.
    uint32_t PremiereVilleDeCodeInsee(const QString &ACodeInsee) const;
    QString GetLibelle(uint32_t AVille) const;
    QString GetCodeCommuneInsee(uint32_t AVille) const;
    // Empty when the town or its department does not exist.
    QString CodeDepartementDeVille(uint32_t AVille) const;
    // The one town whose label matches ignoring case and accents and whose department and
    // code do not contradict the given ones (0 or empty contradict nothing); 0 when none or
    // several.
    uint32_t NumeroVilleDeNom(const QString &ALibelle, const QString &ACodeInsee,
                              uint32_t ADepartement) const;
    // Among the towns of that label ignoring case and accents, exactly that department and
    // code: the one of the label as written, else the only one written otherwise; 0 when
    // ambiguous or none.
    uint32_t NumeroVilleDeNomExact(const QString &ALibelle, const QString &ACodeInsee,
                                   uint32_t ADepartement) const;
    // Labels similar at 50 %, and one code empty or the first two characters equal.
    static bool VillesSimilaires(const TypeVille &A, const TypeVille &B);
    // Equal numbers; or two live similar towns whose departments, when both have one, are
    // equivalent.
    bool VillesEquivalentes(uint32_t A, uint32_t B) const;
    // The towns whose label equals ALibelle ignoring case and accents, by the table's own
    // comparison (the case-blind key), in row-number order.
    TCardinalDynArray VillesDeLibelle(const QString &ALibelle) const;

private:
    class TLibellesSansCasse;
    std::unique_ptr<TLibellesSansCasse> FLibelles;
};
