#include "calc/violations/CoursComplices.h"

#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "calc/violations/GestionViolationsTmp.h"
#include "core/numerique/Mathematique.h"
#include "school/base/BaseViVur.h"

#include <algorithm>

namespace {

uint32_t PereDe(const TypeCours &ACours, uint32_t ANumero) {
    return ACours.NumeroCoursPere != 0 ? ACours.NumeroCoursPere : ANumero;
}

int32_t Signe(int64_t AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// Clears what a search borrowed, whichever way it ends.
struct TFinRecherche {
    TValeursPlacesAssouplies *&FValeurs;
    TGestionViolationsTmp *FTmp;
    ~TFinRecherche() {
        FValeurs = nullptr;
        if (FTmp) FTmp->ViderXis();
    }
};

class TCreateurCoursComplices : public TObjetInterfacable, public ICreateurCoursComplices {
    TAV_INTERFACES(TCreateurCoursComplices, TObjetInterfacable, ICreateurCoursComplices)
public:
    TCreateurCoursComplices(TBaseViVur &ABase, TypeCompteurPlacesOuvertes ACompteur)
        : TObjetInterfacable(true), FBase(ABase), FCompteur(std::move(ACompteur)) {}
    TPtr<ICoursComplices> CreerCoursComplices(const TypeDateEffet &ADateEffet,
                                              TypeDomaine ADomaineAffichage) override {
        TPtr<TCoursComplices> c =
            Creer<TCoursComplices>(FBase, ADateEffet, ADomaineAffichage, FCompteur);
        return TPtr<ICoursComplices>(static_cast<ICoursComplices *>(c.get()));
    }

private:
    TBaseViVur &FBase;
    TypeCompteurPlacesOuvertes FCompteur;
};

} // namespace

int32_t ComplexiteCours(TBaseViVur &ABase, uint32_t ACours, int32_t APlacesOuvertes) {
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    const int64_t relations = ABase.XiRelationCoursRessource->RelationsDuCours(ACours).size();
    const int64_t v = int64_t(c.Duree) * relations - 1000 * int64_t(APlacesOuvertes);
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void TEnsembleGenant::CalculerComplexite(TBaseViVur &ABase,
                                         const TypeCompteurPlacesOuvertes &ACompteur,
                                         TValeursPlacesAssouplies &AValeursPlaces,
                                         const TypeDateEffet &ADateEffet, TypeDomaine ADomaine) {
    FMaxComplexite = std::numeric_limits<int32_t>::min();
    FSommeComplexite = 0;
    for (int32_t i = 0; i < FEnsemble.Count(); ++i) {
        const uint32_t cours = FEnsemble.GetItem(i);
        const int32_t places =
            ACompteur ? ACompteur(cours, AValeursPlaces, ADateEffet, ADomaine) : 0;
        const int32_t c = ComplexiteCours(ABase, cours, places);
        TMethodesMathematique::IncrementerSansDebordement(FSommeComplexite, c);
        FMaxComplexite = std::max(FMaxComplexite, c);
    }
}

TCoursComplices::TCoursComplices(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                 TypeDomaine ADomaineAffichage,
                                 TypeCompteurPlacesOuvertes ACompteur)
    : TObjetInterfacable(true), FBase(ABase), FDateEffet(ADateEffet),
      FDomaineAffichage(ADomaineAffichage), FCompteur(std::move(ACompteur)) {}

TCoursComplices::~TCoursComplices() = default;

bool TCoursComplices::ChercherPourCoursPose(uint32_t ANumCours,
                                            TValeursPlacesAssouplies &AValPlaces,
                                            TypeDomaine ADomaine,
                                            const TypeDiagnostics &ADiagnostics,
                                            bool AModeAutomatique) {
    FComplices.clear();
    FValeursPlaces = &AValPlaces;
    const TFinRecherche fin{FValeursPlaces, nullptr};
    auto *gestion = dynamic_cast<TGestionViolations *>(GestionViolationsBase(FBase));
    if (!gestion || !gestion->TableViolation()) return false;
    const TypeDomaine domaine =
        DomainesPourCalcul(FBase).DomainePourEvaluationCours(ANumCours, ADomaine, AModeAutomatique);
    return Chercher(*gestion, ANumCours, domaine, ADiagnostics, true);
}

bool TCoursComplices::ChercherPourCoursNumeroEvalue(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                    const TypeDiagnostics &ADiagnostics,
                                                    TValeursPlacesAssouplies &AValeursPlaces,
                                                    uint32_t APlace, TypeGenrePeriode AFrequence,
                                                    bool ASeulementSiViolationForcee,
                                                    bool AModeAutomatique) {
    FComplices.clear();
    FValeursPlaces = &AValeursPlaces;
    if (!FViolationsTmp) FViolationsTmp = std::make_unique<TGestionViolationsTmp>(FBase);
    const TFinRecherche fin{FValeursPlaces, FViolationsTmp.get()};
    const TypeDomaine domaine = DomainesPourCalcul(FBase).DomainePourEvaluationCours(
        ANumeroCours, ADomaine, AModeAutomatique);
    FViolationsTmp->SimulerCoursPose(ANumeroCours, domaine, APlace, AFrequence, AValeursPlaces);
    return Chercher(*FViolationsTmp, ANumeroCours, domaine, ADiagnostics,
                    ASeulementSiViolationForcee);
}

bool TCoursComplices::Chercher(TGestionViolations &AGestion, uint32_t ACours, TypeDomaine ADomaine,
                               const TypeDiagnostics &ADiagnostics, bool AFiltrerForcees) {
    TypeCours cours;
    if (!FBase.XiCours->Existe(ACours)) return false;
    cours = FBase.XiCours->GetExistant(ACours);
    TJeuDAssouplissements *jeu = FValeursPlaces ? FValeursPlaces->Assouplissements() : nullptr;
    auto *deBase = dynamic_cast<TGestionViolationsDeBase *>(GestionViolationsBase(FBase));
    const bool filtrer = AFiltrerForcees && jeu && jeu->JeuActif && deBase;
    TypeEnsembleCardinal violations;
    AGestion.ParcourirRelationsViolationsCours(
        cours,
        [&](const TypeViolation &AViolation, bool, TypeDomaine, TGestionViolations &, void *) {
            if (filtrer &&
                deBase
                    ->LaViolationEstForcee(AViolation, jeu->Element(AViolation.FIdentite, ADomaine),
                                           ADomaine)
                    .EstVide())
                return false;
            violations.Add(AViolation.Ident);
            return false;
        },
        ADomaine, ADiagnostics, nullptr);
    if (violations.IsEmpty()) return false;
    for (int32_t i = 0; i < violations.Count(); ++i)
        AjouterComplices(AGestion, ACours, violations.GetItem(i), ADomaine);
    return true;
}

void TCoursComplices::AjouterComplices(TGestionViolations &AGestion, uint32_t ACours,
                                       uint32_t AViolation, TypeDomaine ADomaine) {
    TXiRelationViolationCours &table = *AGestion.TableRelationViolationCours();
    const uint32_t pere = PereDe(FBase.XiCours->GetExistant(ACours), ACours);
    const TCardinalDynArray relations = table.RelationsDeViolation(AViolation);
    const TypeRelationViolationCours *propre = nullptr, *esclave = nullptr;
    std::vector<TypeRelationViolationCours> lues;
    lues.reserve(size_t(relations.size()));
    for (uint32_t n : relations) lues.push_back(table.GetExistant(n));
    for (const TypeRelationViolationCours &r : lues) {
        if (!propre && r.FNumeroCoursPere == pere) propre = &r;
        if (!esclave && r.FContribution.FNumeroPereDeCompliceEsclave == pere) esclave = &r;
    }
    TypeComplicesDeViolation entree;
    if (!propre && esclave) {
        entree.GenantsUniques.Add(esclave->FNumeroCoursPere);
    } else if (!propre) {
        // A violation reached through the course without a relation to it: nothing to move.
        return;
    } else if (propre->FContribution.FNumeroCompliceEsclave != 0) {
        entree.GenantsUniques.Add(propre->FContribution.FNumeroPereDeCompliceEsclave);
    } else {
        const TypeDomaine e = propre->FContribution.FDomaineContribue * ADomaine;
        for (const TypeRelationViolationCours &r : lues) {
            if (r.FNumeroCours == ACours || r.FNumeroCoursPere == ACours) continue;
            if ((r.FContribution.FDomaineContribue * e).EstVide()) continue;
            if (r.FDomaineVioleSiCoursAbsent.EstVide())
                entree.GenantsUniques.Add(r.FNumeroCoursPere);
            else
                entree.GenantsCollectif.Add(r.FNumeroCoursPere);
        }
        if (!entree.GenantsUniques.IsEmpty() && !entree.GenantsCollectif.IsEmpty())
            entree.GenantsCollectif.Add(entree.GenantsUniques);
    }
    for (const TypeComplicesDeViolation &c : FComplices)
        if (c.GenantsUniques == entree.GenantsUniques &&
            c.GenantsCollectif == entree.GenantsCollectif)
            return;
    FComplices.push_back(std::move(entree));
}

void TCoursComplices::Enumerer(size_t AEntree, const TypeEnsembleCardinal &AEnsemble,
                               int32_t ANbMax, int32_t &AChemins) {
    if (AChemins >= NombreMaxCheminsExamines) return;
    const int32_t taille = AEnsemble.Count();
    if (AEntree >= FComplices.size()) {
        ++AChemins;
        if (taille > 0 && taille <= ANbMax)
            FEnsemblesGenants.push_back(std::make_unique<TEnsembleGenant>(AEnsemble));
        return;
    }
    if (taille >= ANbMax) {
        ++AChemins;
        return;
    }
    const int32_t place = ANbMax - taille;
    const TypeComplicesDeViolation &entree = FComplices[AEntree];
    for (int32_t i = 0; i < entree.GenantsUniques.Count(); ++i) {
        TypeEnsembleCardinal s = AEnsemble;
        s.Add(entree.GenantsUniques.GetItem(i));
        Enumerer(AEntree + 1, s, ANbMax, AChemins);
    }
    const int32_t collectif = entree.GenantsCollectif.Count();
    if (collectif > 0 && collectif <= place)
        Enumerer(AEntree + 1, AEnsemble + entree.GenantsCollectif, ANbMax, AChemins);
    if (entree.GenantsUniques.IsEmpty() && !(collectif > 0 && collectif <= place)) ++AChemins;
}

int32_t TCoursComplices::TrouverEtTrierEnsemblesGenants(int32_t ANbMaxGenants,
                                                        TValeursPlacesAssouplies &AValeursPlaces) {
    (void)AValeursPlaces;
    FEnsemblesGenants.clear();
    if (FComplices.empty()) return 0;
    int32_t chemins = 0;
    Enumerer(0, TypeEnsembleCardinal(), ANbMaxGenants, chemins);
    if (FEnsemblesGenants.size() > 1) {
        TValeursPlacesAssouplies valeurs(FBase);
        for (auto &e : FEnsemblesGenants)
            e->CalculerComplexite(FBase, FCompteur, valeurs, FDateEffet, FDomaineAffichage);
        std::stable_sort(
            FEnsemblesGenants.begin(), FEnsemblesGenants.end(), [](const auto &A, const auto &B) {
                int32_t d = Signe(int64_t(A->FEnsemble.Count()) - B->FEnsemble.Count());
                if (d == 0) d = Signe(int64_t(A->FMaxComplexite) - B->FMaxComplexite);
                if (d == 0) d = Signe(int64_t(A->FSommeComplexite) - B->FSommeComplexite);
                return d < 0;
            });
    }
    return NombreEnsemblesGenants();
}

TypeEnsembleCardinal TCoursComplices::GetEnsemblesGenants(int32_t AIndice) const {
    return EnsembleGenant(AIndice).FEnsemble;
}

void EnregistrerCoursComplices(TBaseViVur &ABase, TypeCompteurPlacesOuvertes ACompteur) {
    TPtr<TCreateurCoursComplices> c = Creer<TCreateurCoursComplices>(ABase, std::move(ACompteur));
    ABase.DictionnaireExtensions().AjouterExtension(
        ICreateurCoursComplices::IID,
        TPtr<IInterface>(static_cast<ICreateurCoursComplices *>(c.get())));
}
