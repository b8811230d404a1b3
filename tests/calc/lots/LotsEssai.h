#pragma once

// The batch treatments' set-up, for the tests and the benchmark: base files written from
// generated schools by tests/stored's stored school base, and an instantiator of the list of
// open bases that makes the bare bases they are read into, with what a program would give
// them: the fake course and violation services, recording parameter services and the
// calculation caches following the file's events. A progress object records what the batch
// tells it and may ask to stop.

#include "calc/FauxServiceViolation.h"
#include "calc/FauxServicesCours.h"

#include "calc/lots/BatchTraitement.h"
#include "calc/pilotage/VuzCachesCalcul.h"

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceParametresStatistiques.h"

#include "stored/base/NetBaseVuzEssai.h"

#include "school/classes/Classe.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include "core/services/InvocateurMultiple.h"
#include "data/base/MajGlobalesTablesXi.h"
#include "data/net/ListeNetBases.h"
#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/diagnostics/Logger.h"
#include "core/objets/DictionnaireExtensions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Every operation does nothing; the fake below overrides those it follows.
#define TAV_FAUX_PARAMETRE(MODE, TYPE, NOM) TAV_DETAIL_TYPE_##MODE(TYPE)
#define TAV_FAUX_SANS_EFFET(RESULTAT, NOM, ...)                                                    \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_FAUX_PARAMETRE, __VA_ARGS__)) override {}
class TParametresCalculateurNeutre : public IServiceParametresCalculateur {
public:
    TAV_METHODES_IServiceParametresCalculateur(TAV_FAUX_SANS_EFFET)
};

class TParametresLotsEssai : public TObjetInterfacable,
                             public TParametresCalculateurNeutre,
                             public IServiceParametresStatistiques {
    TAV_INTERFACES(TParametresLotsEssai, TObjetInterfacable, IServiceParametresCalculateur,
                   IServiceParametresStatistiques)
public:
    TParametresLotsEssai() : TObjetInterfacable(true) {}
    // The calls followed, in order, with their values.
    QStringList Appels;
    void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override {
        Appels << QStringLiteral("OptionCalcul %1 %2").arg(int(AGenre)).arg(AVal);
    }
    void ModifierRegrouperAutourDemiPension(bool AValeur) override {
        Appels << QStringLiteral("RegrouperAutourDemiPension %1").arg(AValeur);
    }
    void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines &AOptions) override {
        int bits = 0;
        for (int o = 0; o < 4; ++o)
            if (AOptions.Contient(TypeOptionCalculQuinzaines(o))) bits |= 1 << o;
        Appels << QStringLiteral("OptionsCalculQuinzaines %1").arg(bits);
    }
    void ModifierCompterTrousAutourDPProf(bool AValeur) override {
        Appels << QStringLiteral("CompterTrousAutourDPProf %1").arg(AValeur);
    }
    void ModifierCompterTrousAutourDPClasse(bool AValeur) override {
        Appels << QStringLiteral("CompterTrousAutourDPClasse %1").arg(AValeur);
    }
};

// The bases made for reading, in order; they stay until the instantiator goes.
// The most teachers a generated school has.
constexpr int32_t MaxProfesseursEcole = 20;

// The logins are not stored yet: a bare base makes those of the generated schools' teachers,
// in their order, before it reads a file, so that the teachers read find them.
inline void PreparerLectureLot(TBaseEcoleEssai &ABase) {
    for (int32_t i = 0; i < MaxProfesseursEcole; ++i)
        for (const TypeGenreAuthentifiant g : {GAut_Dizudo, GAut_ENT, GAut_Velmar})
            ABase.CreerAuthentifiant(QUuid::createUuid().toString(), g);
}

// A bare base ready to read a generated school's file.
inline std::unique_ptr<TBaseVuzEssai> BaseLectureLot() {
    auto b = std::make_unique<TBaseVuzEssai>(false);
    PreparerLectureLot(*b->Base);
    return b;
}

class TInstanciateurLotsEssai : public TObjetInterfacable, public IInstanciateurBase {
    TAV_INTERFACES(TInstanciateurLotsEssai, TObjetInterfacable, IInstanciateurBase)
public:
    TInstanciateurLotsEssai() : TObjetInterfacable(true) {}
    std::vector<std::unique_ptr<TBaseVuzEssai>> Bases;
    std::vector<TPtr<TParametresLotsEssai>> Parametres;
    // Run on each base made, before it is read.
    std::function<void(TBaseEcoleEssai &)> Preparer;

    TPtr<TNetBase> CreerBase(uint32_t, TPtr<IInterface> &ABaseXi) override {
        Bases.push_back(std::make_unique<TBaseVuzEssai>(false));
        TBaseVuzEssai &b = *Bases.back();
        TBaseEcoleEssai &base = *b.Base;
        TFauxServicesCours::Installer(base);
        TFauxServiceViolation::Installer(base);
        const TPtr<TParametresLotsEssai> p = Creer<TParametresLotsEssai>();
        Parametres.push_back(p);
        base.DictionnaireExtensions().AjouterExtension(
            IServiceParametresCalculateur::IID,
            TPtr<IInterface>(static_cast<IServiceParametresCalculateur *>(p.get())));
        base.DictionnaireExtensions().AjouterExtension(
            IServiceParametresStatistiques::IID,
            TPtr<IInterface>(static_cast<IServiceParametresStatistiques *>(p.get())));
        TVuzCachesCalcul *caches = Creer<TVuzCachesCalcul>(base, true).get();
        b.Net->GetInvocateurEvenementNetBase()->Abonner(
            TEvenementNetBase::TM::De<&TVuzCachesCalcul::SurEvenementNetBase>(caches));
        PreparerLectureLot(base);
        if (Preparer) Preparer(base);
        ABaseXi = TPtr<IInterface>(base.CommeInterface());
        return b.Net;
    }
    TNetBase *GetBaseCourante() override { return nullptr; }
    void SetBaseCourante(TNetBase *, bool) override {}
};

// Records what the batch tells it; Interrompre is asked at every poll.
class TProgressionBatchEssai : public TObjetInterfacable,
                               public IProgressionBatch,
                               public IInterruptible {
    TAV_INTERFACES(TProgressionBatchEssai, TObjetInterfacable, IProgressionBatch, IInterruptible)
public:
    TProgressionBatchEssai() : TObjetInterfacable(true) {}
    QStringList Messages;
    QList<uint32_t> Positions;
    std::function<bool()> Interrompre;
    void IndiquerTraitement(uint32_t ARang, const QString &AMessage) override {
        Messages << QStringLiteral("%1 %2").arg(ARang).arg(AMessage);
    }
    void PositionnerProgression(uint32_t APosition) override { Positions << APosition; }
    void InitialiserProgression(uint32_t AMin, uint32_t AMax) override {
        Messages << QStringLiteral("init %1 %2").arg(AMin).arg(AMax);
    }
    bool InterruptionDemandee() override { return Interrompre && Interrompre(); }
};

// One weekly course of a generated school: its teacher and class (from 0), a second teacher
// when Prof2 is not -1.
struct TCoursLotEssai {
    int32_t Prof = 0;
    int32_t Classe = 0;
    uint32_t Duree = 1;
    int32_t Prof2 = -1;
    TypeEtatCours Etat = APoser;
};

// A school of ten places a cycle unless told (two days of five), weeks 1 to 4, the teachers
// and classes asked, and its weekly courses, all extracted.
struct TEcoleLotEssai {
    int32_t Professeurs = 2;
    int32_t Classes = 2;
    std::vector<TCoursLotEssai> Cours;
    // Placed courses: (course rank, place); the others are to place.
    std::vector<std::pair<size_t, uint32_t>> Places;
    // Locked among the placed ones.
    std::vector<size_t> Verrouilles;
    int32_t Jours = 2;
    int32_t PlacesParJour = 5;
};

inline TypeDomaine SemainesLot() {
    TypeDomaine d;
    for (uint32_t c = 1; c <= 4; ++c) d.AjouterCycle(c);
    return d;
}

inline void RemplirEcoleLot(TBaseEcoleEssai &ABase, const TEcoleLotEssai &AEcole) {
    TParametresGrille &g = *ABase.ParametresGrille;
    g.SetPlacesParSequence(1);
    g.SetSequencesParJour(AEcole.PlacesParJour);
    for (int32_t i = 0; i < 7; ++i) g.SetJoursOuvres(i, i < AEcole.Jours);
    TypeDomaine a, b;
    for (uint32_t c = 1; c <= 4; ++c) (c % 2 ? a : b).AjouterCycle(c);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, SemainesLot());
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    std::vector<uint32_t> profs, classes;
    for (int32_t i = 0; i < AEcole.Professeurs; ++i)
        profs.push_back(ABase.XiProfesseur->Creer(
            ABase.NouveauProfesseur(QStringLiteral("Prof%1").arg(i), QStringLiteral("Paul"))));
    for (int32_t i = 0; i < AEcole.Classes; ++i)
        classes.push_back(CreerClasseStockable(ABase, QStringLiteral("C%1").arg(i)));
    std::vector<uint32_t> cours;
    for (const TCoursLotEssai &k : AEcole.Cours) {
        const uint32_t c = CreerCours(ABase, SemainesLot(), [&](TypeCours &r) {
            r.Duree = k.Duree;
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = k.Etat;
            r.EstExtrait = true;
            r.DansDomaine = true;
        });
        LierAuCours(ABase, c, TypeGenreRessource::Professeur, profs[size_t(k.Prof)], SemainesLot());
        if (k.Prof2 >= 0)
            LierAuCours(ABase, c, TypeGenreRessource::Professeur, profs[size_t(k.Prof2)],
                        SemainesLot());
        LierAuCours(ABase, c, TypeGenreRessource::Classe, classes[size_t(k.Classe)], SemainesLot());
        cours.push_back(c);
    }
    for (const auto &[rang, place] : AEcole.Places) {
        TypeCours r = ABase.XiCours->GetExistant(cours[rang]);
        r.Place = place;
        r.DomaineCours = SemainesLot();
        r.Etat = std::find(AEcole.Verrouilles.begin(), AEcole.Verrouilles.end(), rang) !=
                         AEcole.Verrouilles.end()
                     ? Impose
                     : Pose;
        ABase.XiCours->Modifier(cours[rang], r);
    }
}

// The whole file of a generated school; empty when written, else the error.
inline QString EcrireEcoleLot(const QString &AChemin, const TEcoleLotEssai &AEcole) {
    TBaseVuzEssai a;
    RemplirEcoleLot(*a.Base, AEcole);
    const QString e = TexteErreur(a.Net->EnregistrerSous(AChemin));
    a.Fichier->Fermer();
    return e;
}

// The courses of a base file by state (EnEchec, Impose, Pose, APoser); the reading's errors.
struct TEtatsLotEssai {
    std::array<int32_t, 4> ParEtat{};
    QString Erreurs;
};
inline TEtatsLotEssai EtatsCours(const QString &AChemin) {
    const auto b = BaseLectureLot();
    TEtatsLotEssai r;
    r.Erreurs = b->Lire(AChemin);
    for (uint32_t n : b->Base->XiCours->TousLesNumeros()) {
        const TypeCours c = b->Base->XiCours->GetExistant(n);
        const TypeEtatCours etats[] = {EnEchec, Impose, Pose, APoser};
        for (size_t i = 0; i < 4; ++i) r.ParEtat[i] += c.Etat == etats[i];
    }
    b->Fichier->Fermer();
    return r;
}

// The currencies' element of a base file renamed: the file still reads, with an error for
// the element it cannot store.
inline bool EndommagerDevises(const QString &AChemin) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray octets = f.readAll();
    f.close();
    const qsizetype i = octets.indexOf(QByteArray("\x06\0\0\0DEVISE", 10));
    if (i < 0) return false;
    octets[i + 9] = 'X';
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

inline QByteArray EmpreinteFichier(const QString &AChemin) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline QStringList LignesFichier(const QString &AChemin) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = QString::fromUtf8(f.readAll());
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    QStringList l = t.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
