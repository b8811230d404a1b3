#pragma once

// Stand-ins of the services the course services call that are built later: each does the
// smallest real work on its table (or records the call) and can be told to refuse.

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cours/MemoCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/eleves/DossierMedical.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/Referencement.h"

#include <QStringList>

// Publishes a local proxy for each interface it is made for.
class TFauxServiceCours : public TServiceDizudo {
    TAV_CLASSE(TFauxServiceCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    QStringList Appels;
    bool Refuser = false;

protected:
    void Refus() const {
        if (Refuser) throw EEtapeRefusee(QStringLiteral("refus du faux service"));
    }
};

class TFauxRelationCoursSubstitut : public TFauxServiceCours,
                                    public IServiceRelationCoursSubstitut {
    TAV_INTERFACES(TFauxRelationCoursSubstitut, TFauxServiceCours, IServiceRelationCoursSubstitut)
    TAV_CLASSE(TFauxRelationCoursSubstitut, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void Supprimer(uint32_t ANumeroRelation) override {
        Refus();
        BaseViVur()->XiRelationCoursSubstitut->Supprimer({ANumeroRelation});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursSubstitut::IID));
    }
};

class TFauxAnnulationCours : public TFauxServiceCours, public IServiceAnnulationCoursDirect {
    TAV_INTERFACES(TFauxAnnulationCours, TFauxServiceCours, IServiceAnnulationCoursDirect)
    TAV_CLASSE(TFauxAnnulationCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiAnnulationCours->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    TPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> A, const TypeDomaine &AEnleve,
                                           const TypeDomaine &AAjoute,
                                           TypeOptionOperationTableau) override {
        Refus();
        for (uint32_t n : A) {
            auto r = BaseViVur()->XiAnnulationCours->GetExistant(n);
            r.DomaineAnnulation = (r.DomaineAnnulation - AEnleve) + AAjoute;
            BaseViVur()->XiAnnulationCours->Modifier(n, r);
            Appels.append(QString::number(n));
        }
        return nullptr;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCoursDirect::IID));
    }
};

class TFauxCahierDeTexte : public TFauxServiceCours, public IServiceCahierDeTexte {
    TAV_INTERFACES(TFauxCahierDeTexte, TFauxServiceCours, IServiceCahierDeTexte)
    TAV_CLASSE(TFauxCahierDeTexte, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A, bool,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiCahierDeTexte->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    // Detaching takes the entry off its course.
    // The call (from 1) that refuses; 0 for none.
    int RefuserAuDetachement = 0;
    void DetacherCDTsDuCours(uint32_t ACours, const TypeDomaine &,
                             TCardinalDynArray &ADetaches) override {
        if (++FDetachements == RefuserAuDetachement)
            throw EEtapeRefusee(QStringLiteral("détachement refusé"));
        ADetaches = BaseViVur()->XiCahierDeTexte->NumerosDuCours(ACours);
        for (uint32_t n : ADetaches) {
            auto r = BaseViVur()->XiCahierDeTexte->GetExistant(n);
            r.NumeroCours = 0;
            BaseViVur()->XiCahierDeTexte->Modifier(n, r);
        }
        Appels.append(QStringLiteral("detacher %1").arg(ACours));
    }
    void RattacherAuCours(uint32_t AEntree, uint32_t ACours, bool, bool) override {
        auto r = BaseViVur()->XiCahierDeTexte->GetExistant(AEntree);
        r.NumeroCours = ACours;
        BaseViVur()->XiCahierDeTexte->Modifier(AEntree, r);
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCahierDeTexte::IID));
    }

private:
    int FDetachements = 0;
};

// The direct history service: records its calls and answers a made-up course.
class TFauxCoursHistoriqueDirect : public TFauxServiceCours, public IServiceCoursHistoriqueDirect {
    TAV_INTERFACES(TFauxCoursHistoriqueDirect, TFauxServiceCours, IServiceCoursHistoriqueDirect)
    TAV_CLASSE(TFauxCoursHistoriqueDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    bool BloqueePendantAppel = false;
    TCardinalDynArray Historiser(uint32_t ACours, const TypeDomaine &,
                                 const TypeOptionsHistorisation &) override {
        Noter(QStringLiteral("Historiser %1").arg(ACours));
        return {ACours + 100};
    }
    void Dehistoriser(std::span<const uint32_t>, const TypeDomaine &) override {
        Noter(QStringLiteral("Dehistoriser"));
    }
    void Supprimer(uint32_t, const TypeDomaine &, uint32_t, bool) override {
        Noter(QStringLiteral("Supprimer"));
    }
    uint32_t AnnulerPourHistorique(uint32_t, const TypeDomaine &) override {
        Noter(QStringLiteral("AnnulerPourHistorique"));
        return 0;
    }
    void SupprimerLesHistorisations(const TypeDomaine &) override {
        Noter(QStringLiteral("SupprimerLesHistorisations"));
    }
    bool RemplacerGroupe(uint32_t, uint32_t, uint32_t) override {
        Noter(QStringLiteral("RemplacerGroupe"));
        return true;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursHistoriqueDirect::IID));
    }

private:
    void Noter(const QString &AAppel) {
        BloqueePendantAppel = BaseViVur()->Publisher().ApiBloquee();
        Appels.append(AAppel);
        Refus();
    }
};

// The direct naming: writes a group name on the first relation of each course, then
// refuses when told.
class TFauxHabillageCoursDirect : public TFauxServiceCours, public IServiceHabillageCoursDirect {
    TAV_INTERFACES(TFauxHabillageCoursDirect, TFauxServiceCours, IServiceHabillageCoursDirect)
    TAV_CLASSE(TFauxHabillageCoursDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TypeCodeRefusNommageGroupeCours NommerGroupe(uint32_t, bool, const QString &,
                                                 const TypeDomaine &, bool, bool,
                                                 std::span<const uint32_t>, uint32_t &) override {
        return crngc_OK_SansSaisie;
    }
    TypeRefusNommageGroupeCours NommerGroupes(std::span<const uint32_t> ACours, bool,
                                              const QString &, const TypeDomaine &, bool,
                                              bool APourTest, TCardinalDynArray &) override {
        Appels.append(APourTest ? QStringLiteral("test") : QStringLiteral("reel"));
        TypeRefusNommageGroupeCours r;
        for (uint32_t c : ACours)
            for (uint32_t n : BaseViVur()->XiRelationCoursRessource->RelationsDuCours(c)) {
                auto rel = BaseViVur()->XiRelationCoursRessource->GetExistant(n);
                rel.NomGroupe = QStringLiteral("G");
                BaseViVur()->XiRelationCoursRessource->Modifier(n, rel);
                r.Inclure(crngc_OK_Creation);
            }
        Refus();
        return r;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceHabillageCoursDirect::IID));
    }
};

// The course labels: records each removal of a council label.
class TFauxRelationCoursEtiquette : public TFauxServiceCours,
                                    public IServiceRelationCoursEtiquette {
    TAV_INTERFACES(TFauxRelationCoursEtiquette, TFauxServiceCours, IServiceRelationCoursEtiquette)
    TAV_CLASSE(TFauxRelationCoursEtiquette, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiRelationCoursEtiquette->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    void ChangerEtiquetteDuCours(uint32_t, uint32_t, int32_t) override {}
    void SupprimerSiCoursNonAnnule(uint32_t ACours, const TypeDomaine &) override {
        Appels.append(QStringLiteral("etiquette %1").arg(ACours));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursEtiquette::IID));
    }
};

// The orphan deletions of an import: each deletes its row, and refuses the one it is told.
class TFauxContenuDeCours : public TFauxServiceCours, public IServiceContenuDeCours {
    TAV_INTERFACES(TFauxContenuDeCours, TFauxServiceCours, IServiceContenuDeCours)
    TAV_CLASSE(TFauxContenuDeCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    uint32_t Refuse = 0;
    void Supprimer(std::span<const uint32_t> A, bool) override {
        TBaseViVur &b = *BaseViVur();
        for (uint32_t n : A) {
            Appels.append(QString::number(n));
            if (n == Refuse) throw EEtapeRefusee(QStringLiteral("refusé"));
            b.XiRelationCahierDeTexteElement->Supprimer(
                ReferencantsDansTable(*b.XiContenuDeCours, n, *b.XiRelationCahierDeTexteElement));
            b.XiContenuDeCours->Supprimer({n});
        }
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceContenuDeCours::IID));
    }
};

class TFauxDossierMedical : public TFauxServiceCours, public IServiceDossierMedical {
    TAV_INTERFACES(TFauxDossierMedical, TFauxServiceCours, IServiceDossierMedical)
    TAV_CLASSE(TFauxDossierMedical, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    uint32_t Refuse = 0;
    void Supprimer(uint32_t ANumero) override {
        Appels.append(QString::number(ANumero));
        if (ANumero == Refuse) throw EEtapeRefusee(QStringLiteral("refusé"));
        BaseViVur()->XiDossierMedical->Supprimer({ANumero});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDossierMedical::IID));
    }
};

// The course facade: resources written as relations, unplacing puts the course back on the
// waiting list; the courses listed in Refuses are refused.
class TFauxFacadeCours : public TFauxServiceCours, public IServiceCours {
    TAV_INTERFACES(TFauxFacadeCours, TFauxServiceCours, IServiceCours)
    TAV_CLASSE(TFauxFacadeCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TCardinalDynArray Refuses;
    TypeRefusMultiple Deposer(const TypeDateEffet &, std::span<const uint32_t> ACours, TypeDomaine,
                              const TypeOptionsDeposeCours &) override {
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i) {
            if (Refuses.contains(ACours[i])) {
                AjouterRefus(r, CODE_REFUS_COURS_CLOTURE, uint32_t(i));
                continue;
            }
            TypeCours c = BaseViVur()->XiCours->GetExistant(ACours[i]);
            c.Etat = APoser;
            BaseViVur()->XiCours->Modifier(ACours[i], c);
        }
        return r;
    }
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                        TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources,
                                        TypeDomaine ADomaine) override {
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i)
            for (uint32_t res : ARessources) {
                if (Refuser) {
                    AjouterRefus(r, CODE_REFUS_DEJA_SALLE, uint32_t(i));
                    continue;
                }
                TypeRelationCoursRessource rel = BaseViVur()->XiRelationCoursRessource->Defaut();
                rel.NumeroCours = ACours[i];
                rel.GenreRessource = AGenre;
                rel.NumeroRessource = res;
                rel.DomaineRelation = ADomaine;
                BaseViVur()->XiRelationCoursRessource->Creer(rel);
            }
        return r;
    }
    void ActiverViolations(std::span<const uint32_t>, TypeOptionViolation) override {}
    TypeRefus DeposerCours(const TypeDateEffet &, uint32_t, TypeDomaine,
                           const TypeOptionsDeposeCours &) override {
        return {};
    }
    TypeResultatPlacement Placer(const TypeDateEffet &, uint32_t, uint32_t, TypeGenrePeriode,
                                 uint32_t, TypeDomaine,
                                 const TypeOptionsPlacementCours &) override {
        return {};
    }
    void StockerRaisonEchec(uint32_t, TypeRaisonEchec) override {}
    void AncrerPere(uint32_t, bool) override {}
    TypeDomaine DomaineAnnulation(uint32_t, const TypePlaceEtDuree &) override { return {}; }
    uint32_t CreerCoursPlace(const TypeDateEffet &, const TypeCours &,
                             std::span<const TypeGenreRessourceEtNumero>,
                             const TypePlaceEtDuree &) override {
        return 0;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCours::IID));
    }
};

class TFauxSubstitutDirect : public TFauxServiceCours, public IServiceSubstitutDirect {
    TAV_INTERFACES(TFauxSubstitutDirect, TFauxServiceCours, IServiceSubstitutDirect)
    TAV_CLASSE(TFauxSubstitutDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible, TypeDomaine,
                                     TypeTransfertAmenagements) override {
        Appels.append(QStringLiteral("transfert %1 %2").arg(ASource).arg(ACible));
    }
    void CompacterTousSubstituts(bool ATous) override {
        Appels.append(ATous ? QStringLiteral("tous") : QStringLiteral("lies"));
    }
    void CompacterSubstitut(uint32_t ACours) override {
        Appels.append(QStringLiteral("substitut %1").arg(ACours));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID));
    }
};

class TFauxMemoCours : public TFauxServiceCours, public IServiceMemoCours {
    TAV_INTERFACES(TFauxMemoCours, TFauxServiceCours, IServiceMemoCours)
    TAV_CLASSE(TFauxMemoCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void SupprimerDeCours(uint32_t ACours) override {
        Refus();
        TBaseViVur &b = *BaseViVur();
        b.XiMemoCours->Supprimer(ReferencantsDansTable(*b.XiCours, ACours, *b.XiMemoCours));
    }
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t, const TypeDomaine &, uint32_t, const TypeDomaine &) override {}

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMemoCours::IID));
    }
};
