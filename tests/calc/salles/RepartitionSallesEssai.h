#pragma once

// The room-distribution tests' base: rooms, groups and placed courses asking for them, and
// a course service writing the relation and course rows as the real one would for the few
// operations the distribution calls (a substitution in one transaction, a room replaced, a
// cut by weeks, the reassignability marks), keeping what it was asked.

#include "calc/salles/RepartiteurSalles.h"
#include "calc/salles/SallesEssai.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "core/objets/Progression.h"
#include "data/transactions/TransactionBase.h"
#include "school/classes/RelationSalles.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

class TServiceSubstitutionEssai : public TFauxServicesCours {
public:
    using TFauxServicesCours::TFauxServicesCours;
    QList<TSubstitutionRessources> Appliquees;
    int32_t Transactions = 0;
    // The weeks of every cut asked, in order.
    QList<TypeDomaine> Coupes;
    int32_t Recompactages = 0;
    // A substitution raising after its writes, inside its transaction: 1 a refusal,
    // 2 an interruption.
    int32_t LeverDansSubstitution = 0;
    // The cuts done as asked; every later one makes its pieces but leaves the cut courses
    // their weeks, so that the cut helps nothing. All done as asked at -1.
    int32_t CoupesAutorisees = -1;
    TBaseViVur *BaseEssai = nullptr;

    void AppliquerSubstitutionRessources(const TypeDateEffet &,
                                         const TSubstitutionRessources &ASubstitution,
                                         bool) override {
        Appliquees.append(ASubstitution.Cloner());
        const TPtr<ITransactionBase> tr = BaseEssai->DebuterTransaction(false);
        ++Transactions;
        for (uint32_t rcr : ASubstitution.Relations()) {
            const uint32_t s = ASubstitution.GetSubstitution(rcr, ASubstitution.DomaineFiltre());
            TypeRelationCoursRessource r = BaseEssai->XiRelationCoursRessource->GetExistant(rcr);
            r.NumeroRessource = s;
            BaseEssai->XiRelationCoursRessource->Modifier(rcr, r);
        }
        if (LeverDansSubstitution == 1)
            throw EEtapeRefusee(QStringLiteral("refus du faux service"));
        if (LeverDansSubstitution == 2) throw EAbort(QStringLiteral("interruption"));
        tr->Commit();
    }
    // The relation keeps its number and takes the new room.
    TypeRefus ModifierRessourceUnique(const TypeDateEffet &, uint32_t ANumeroCours,
                                      TypeGenreRessource AGenre, uint32_t ARemplacee,
                                      uint32_t ARemplacante, const TypeDomaine &,
                                      const TypeOptionsModifRessource &, uint32_t &ARelationCreee,
                                      uint32_t &AIdentRelationSupprimee) override {
        ARelationCreee = 0;
        AIdentRelationSupprimee = 0;
        TXiRelationCoursRessource &rcrs = *BaseEssai->XiRelationCoursRessource;
        for (uint32_t n : rcrs.RelationsDuCoursDeGenre(ANumeroCours, AGenre)) {
            TypeRelationCoursRessource r = rcrs.GetExistant(n);
            if (r.NumeroRessource != ARemplacee) continue;
            r.NumeroRessource = ARemplacante;
            rcrs.Modifier(n, r);
            ARelationCreee = n;
        }
        Appels.append(QStringLiteral("ModifierRessourceUnique %1").arg(ANumeroCours));
        return {};
    }
    // The course keeps the weeks of ADomaine; a placed copy at the same place takes the
    // others, with copies of the relations. Nothing is cut when either side would be empty.
    TCardinalDynArray FractionnerPlusieursCours(std::span<const uint32_t> ACours,
                                                const TypeDomaine &ADomaine, bool) override {
        Coupes.append(ADomaine);
        const bool inutile = CoupesAutorisees >= 0 && Coupes.size() > CoupesAutorisees;
        TXiCours &cours = *BaseEssai->XiCours;
        TXiRelationCoursRessource &rcrs = *BaseEssai->XiRelationCoursRessource;
        TCardinalDynArray r;
        for (uint32_t c : ACours) {
            r.append(0);
            if (c == 0) continue;
            TypeCours garde = cours.GetExistant(c);
            const TypeDomaine dedans = garde.DomainePotentiel * ADomaine;
            const TypeDomaine dehors = garde.DomainePotentiel - ADomaine;
            if (dedans.EstVide() || dehors.EstVide()) continue;
            TypeCours reste = garde;
            reste.Ident = 0;
            reste.DomainePotentiel = dehors;
            reste.DomaineCours = garde.DomaineCours * dehors;
            const uint32_t n = cours.Creer(reste);
            reste = cours.GetExistant(n);
            reste.NumeroCoursPere = n;
            cours.Modifier(n, reste);
            for (uint32_t rel : rcrs.RelationsDuCours(c)) {
                TypeRelationCoursRessource copie = rcrs.GetExistant(rel);
                copie.Ident = 0;
                copie.NumeroCours = n;
                rcrs.Creer(copie);
            }
            // A father's children go with it, under the new father.
            if (garde.Parente == CoursPere)
                for (uint32_t f : cours.CoursFilsDe(c)) {
                    TypeCours fils = cours.GetExistant(f);
                    TypeCours copieFils = fils;
                    copieFils.Ident = 0;
                    copieFils.NumeroCoursPere = n;
                    copieFils.DomainePotentiel = fils.DomainePotentiel - ADomaine;
                    copieFils.DomaineCours = fils.DomaineCours - ADomaine;
                    const uint32_t nf = cours.Creer(copieFils);
                    for (uint32_t rel : rcrs.RelationsDuCours(f)) {
                        TypeRelationCoursRessource copie = rcrs.GetExistant(rel);
                        copie.Ident = 0;
                        copie.NumeroCours = nf;
                        rcrs.Creer(copie);
                    }
                    fils.DomainePotentiel = fils.DomainePotentiel * ADomaine;
                    fils.DomaineCours = fils.DomaineCours * ADomaine;
                    cours.Modifier(f, fils);
                }
            if (!inutile) {
                garde.DomainePotentiel = dedans;
                garde.DomaineCours = garde.DomaineCours * dedans;
                cours.Modifier(c, garde);
            }
            r.back() = n;
        }
        return r;
    }
    void SetRSallesReaffectables(std::span<const uint32_t> ARelations,
                                 TypeReaffectabiliteSalle AReaffectable) override {
        for (uint32_t n : ARelations) {
            TypeRelationCoursRessource r = BaseEssai->XiRelationCoursRessource->GetExistant(n);
            r.SalleReaffectable = AReaffectable;
            BaseEssai->XiRelationCoursRessource->Modifier(n, r);
        }
    }
    void CompacterTousLesCours(bool) override { ++Recompactages; }
};

// A progress that reports an interruption once told to, after ATrials steps.
class TProgressionInterruptible : public TObjetInterfacable,
                                  public IProgressable,
                                  public IInterruptible {
    TAV_INTERFACES(TProgressionInterruptible, TObjetInterfacable, IProgressable, IInterruptible)
public:
    TProgressionInterruptible() : TObjetInterfacable(true) {}
    bool Interrompre = false;
    void InitialiserProgression(int32_t) override {}
    void Progresser(int32_t, int32_t) override {}
    void SetTitre(const QString &) override {}
    int32_t GetValeur() override { return 0; }
    void SetValeur(int32_t) override {}
    void SetSablier(bool) override {}
    bool InterruptionDemandee() override { return Interrompre; }
};

struct TRepartiteurSallesEssai : TEcoleCalculEssai {
    uint32_t Ppj = 0;
    TPtr<TServiceSubstitutionEssai> Service;

    void SetUp() override {
        SemainesAB(10);
        Ppj = Base->ParametresGrille->GetPlacesParJour();
        Service = Creer<TServiceSubstitutionEssai>(*Base);
        Service->BaseEssai = Base.get();
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(Service.get())));
    }
    uint32_t SalleOccs(const QString &ANom, int32_t AOccs) {
        return CreerSalleEssai(*Base, ANom, AOccs, 30);
    }
    // A group of AOccs occurrences over the given members, by priority.
    uint32_t Groupe(const QString &ANom, int32_t AOccs, std::initializer_list<uint32_t> AMembres) {
        return CreerGroupeSallesEssai(*Base, ANom, AOccs, 30, AMembres);
    }
    // A placed course of ADuree at APlace asking for ASalle; returns the relation.
    uint32_t Demande(uint32_t APlace, uint32_t ASalle, uint32_t ADuree = 1,
                     const std::function<void(TypeCours &)> &AModifier = {}) {
        const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.Duree = ADuree;
            r.Place = APlace;
            r.DomaineCours = DomainePlein;
            r.Etat = Pose;
            if (AModifier) AModifier(r);
        });
        return Lier(c, TypeGenreRessource::Salle, ASalle);
    }
    uint32_t Ressource(uint32_t ARcr) const {
        return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroRessource;
    }
    std::unique_ptr<TRepartiteurSalles> Repartiteur(uint32_t AGroupe, int32_t AOccs = 0) {
        auto r = std::make_unique<TRepartiteurSalles>(*Base, TypeDateEffet::MakeAnnuel,
                                                      TypeGenreRessource::Professeur);
        r->Configurer(AGroupe, AOccs, DomainePlein, {});
        return r;
    }
    // The clusters as relation numbers.
    QList<QList<uint32_t>> Lots(const TRepartiteurSalles &ARep) {
        const QList<TypeRcr> toutes = ARep.RepererRcrs();
        QList<QList<uint32_t>> r;
        for (const TypeEnsembleInteger &l : ARep.FiltrerLots(toutes, false)) {
            QList<uint32_t> n;
            for (int32_t p : l) n.append(toutes[p].Num);
            r.append(n);
        }
        return r;
    }
};
