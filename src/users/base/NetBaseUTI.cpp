#include "users/base/NetBaseUTI.h"

#include "core/diagnostics/Debogueur.h"
#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/NetParametresBase.h"
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetXiTransType.h"
#include "school/tables/O365.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"
#include "users/tables/ServeurSecondaire.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A users-base table stored as its own record, each reference written as the identifier of
// the row it names.
template <class T> class TNetTableUTI : public TNetXiTransType<T, T> {
public:
    using TNetXiTransType<T, T>::TNetXiTransType;

protected:
    TBaseXiUTI &BaseUTI() const { return *static_cast<TBaseXiUTI *>(this->BaseXi()); }
    // Each reference of the record: the field and the table it names.
    virtual void Traduire(T &, bool, TPtr<IErreur> &) {}
    void TraduireChamp(uint32_t &AChamp, const TXiClientServeur_ *ATable, bool AObligatoire,
                       bool AVersNet, TPtr<IErreur> &AErreurs) const {
        AChamp = AVersNet ? TraduireNumeroEnIdent(ATable, AChamp, AObligatoire, this, AErreurs)
                          : TraduireIdentEnNumero(ATable, AChamp, AObligatoire, this, AErreurs);
    }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const T &N, T &A, uint8_t) override {
        A = N;
        Traduire(A, false, E);
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const T &A, T &N, uint8_t, uint32_t) override {
        N = A;
        Traduire(N, true, E);
    }
};

class TNetModeleServeurDonnees : public TNetTableUTI<TypeModeleServeurDonnees> {
    TAV_CLASSE(TNetModeleServeurDonnees, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;
};

class TNetO365UTI : public TNetTableUTI<TypeO365> {
    TAV_CLASSE(TNetO365UTI, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;
};

class TNetGroupeUtilisateurs : public TNetTableUTI<TypeGroupeUtilisateurs> {
    TAV_CLASSE(TNetGroupeUtilisateurs, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;

protected:
    void Traduire(TypeGroupeUtilisateurs &A, bool AVersNet, TPtr<IErreur> &E) override {
        TraduireChamp(A.NumeroO365, BaseUTI().XiO365, false, AVersNet, E);
    }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeGroupeUtilisateurs &N,
                            TypeGroupeUtilisateurs &A, uint8_t AOption) override {
        TNetTableUTI::ConvertirDepuisNet(E, N, A, AOption);
        auto *net = static_cast<TNetBaseUTI *>(NetBase());
        const TPtr<IInterventionsBaseUtilisateurs> &interventions = net->Interventions();
        if (!interventions) return;
        const TypeVersion version = net->VersionFichier();
        if (A.Autorisations == GA_Admin)
            interventions->ReinitialiserDroitsAdministration(version, A);
        else if (version < net->VersionBaseCourante())
            interventions->ConvertirDroitsGroupe(version, A);
    }
};

class TNetServeurDonnees : public TNetTableUTI<TypeServeurDonnees> {
    TAV_CLASSE(TNetServeurDonnees, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;
};

class TNetServeurSecondaire : public TNetTableUTI<TypeServeurSecondaire> {
    TAV_CLASSE(TNetServeurSecondaire, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;

protected:
    void Traduire(TypeServeurSecondaire &A, bool AVersNet, TPtr<IErreur> &E) override {
        TraduireChamp(A.NumeroServeurDonnees, BaseUTI().XiServeurDonnees, true, AVersNet, E);
    }
};

class TNetUtilisateur : public TNetTableUTI<TypeUtilisateur> {
    TAV_CLASSE(TNetUtilisateur, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;

protected:
    void Traduire(TypeUtilisateur &A, bool AVersNet, TPtr<IErreur> &E) override {
        TraduireChamp(A.NumeroO365, BaseUTI().XiO365, false, AVersNet, E);
    }
};

class TNetAffectationUtilisateur : public TNetTableUTI<TypeAffectationUtilisateur> {
    TAV_CLASSE(TNetAffectationUtilisateur, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;

protected:
    void Traduire(TypeAffectationUtilisateur &A, bool AVersNet, TPtr<IErreur> &E) override {
        TraduireChamp(A.NumeroServeurDonnees, BaseUTI().XiServeurDonnees, true, AVersNet, E);
        TraduireChamp(A.NumeroGroupeUtilisateurs, BaseUTI().XiGroupeUtilisateurs, true, AVersNet,
                      E);
        TraduireChamp(A.NumeroUtilisateur, BaseUTI().XiUtilisateur, true, AVersNet, E);
    }
};

class TNetModeleAffectationUtilisateur : public TNetTableUTI<TypeModeleAffectationUtilisateur> {
    TAV_CLASSE(TNetModeleAffectationUtilisateur, TNetXiTrans)
public:
    using TNetTableUTI::TNetTableUTI;

protected:
    void Traduire(TypeModeleAffectationUtilisateur &A, bool AVersNet, TPtr<IErreur> &E) override {
        TraduireChamp(A.NumeroModeleServeurDonnees, BaseUTI().XiModeleServeurDonnees, true,
                      AVersNet, E);
        TraduireChamp(A.NumeroGroupeUtilisateurs, BaseUTI().XiGroupeUtilisateurs, true, AVersNet,
                      E);
        TraduireChamp(A.NumeroUtilisateur, BaseUTI().XiUtilisateur, true, AVersNet, E);
    }
};

// The running application as the header sees it: its product, the format's version.
class TInformationApplicationUTI : public TObjetInterfacable, public IInformationApplication {
    TAV_INTERFACES(TInformationApplicationUTI, TObjetInterfacable, IInformationApplication)
public:
    TInformationApplicationUTI(const TPtr<IInformationApplication> &AApplication,
                               QList<uint32_t> AVersion)
        : TObjetInterfacable(true), FApplication(AApplication), FVersion(std::move(AVersion)) {}
    QList<uint32_t> Version() override { return FVersion; }
    QString LibelleVersion() override { return FApplication->LibelleVersion(); }
    QString NomDossierProduit() override { return FApplication->NomDossierProduit(); }
    QString NomDossierApplication(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau) override {
        return FApplication->NomDossierApplication(ARacine, ANiveau);
    }
    TypePaysDistribution PaysDistribution() override { return FApplication->PaysDistribution(); }
    TypeProduitOrlek Produit() override { return FApplication->Produit(); }
    TypeGenreApplicationOrlek GenreApplication() override {
        return FApplication->GenreApplication();
    }

private:
    TPtr<IInformationApplication> FApplication;
    QList<uint32_t> FVersion;
};

constexpr mode_t ModeProprietaire = S_IRUSR | S_IWUSR;

} // namespace

// --- formatter ---

TPtr<IErreur> TNetFormatterBaseUtilisateurs::LireEntete() {
    // The product is checked before anything of the file reaches the base: the header alone
    // is read first, then again by the common reading.
    TStream *flux = GetStream();
    const int64_t debut = flux->GetPosition();
    LireEnteteFichier(nullptr);
    if (auto *base = dynamic_cast<TNetBaseUTI *>(Fichier()->GetBase());
        base && !base->ProduitAccepte(Produit()))
        LeverFichier<EExceptionLectureStream>(u"Fichier profils avec mauvais nom de produit"_s);
    flux->SetPosition(debut);
    return TNetDatabaseFormatter::LireEntete();
}

TListeNetFormatterClassBaseUtilisateurs::TListeNetFormatterClassBaseUtilisateurs()
    : TListeNetFormatterClass(TNetFormatterBaseUtilisateurs::Classe(),
                              {TNetFormatterBaseUtilisateurs::Classe()}) {}

// --- stored base ---

TNetBaseUTI::TNetBaseUTI() {
    SetListeNetFormatterClass(Creer<TListeNetFormatterClassBaseUtilisateurs>());
}

void TNetBaseUTI::Destroy() {
    if (FFichier) {
        FFichier->Fermer();
        SetFichierNetBase(nullptr);
        FFichier = TPtr<IFichierNetBase>();
    }
    FParametresSaisie = TPtr<TNetParametresBase>();
    TNetBaseTrans::Destroy();
}

void TNetBaseUTI::PrendreFichier(const TPtr<IFichierNetBase> &AFichier) {
    FFichier = AFichier;
    SetFichierNetBase(AFichier.get());
    if (AFichier)
        for (const TPtr<TCustomNetDonnee> &d : NetDonnees()) AFichier->AjouterNetDonnee(d.get());
}

void TNetBaseUTI::CreerNetXis() {
    TNetBaseTrans::CreerNetXis();
    auto *base = static_cast<TBaseXiUTI *>(BaseXi());
    if (!base) return;
    if (!FParametresSaisie)
        FParametresSaisie =
            Creer<TNetParametresBase>(u"PSM"_s, this, base->ParametresSaisieMotsDePasse);
    CreerNetTable(ClasseNetXi<TNetModeleServeurDonnees>(), TXiModeleServeurDonnees::ClassType(),
                  u"MODELESERVEURDONNEES"_s, {}, 40, 0, false);
    CreerNetTable(ClasseNetXi<TNetO365UTI>(), TXiO365::ClassType(), u"O365"_s, {}, 120, 0, true);
    CreerNetTable(ClasseNetXi<TNetGroupeUtilisateurs>(), TXiGroupeUtilisateurs::ClassType(),
                  u"GROUPEUTILISATEURS"_s, {}, 200, 0, false);
    CreerNetTable(ClasseNetXi<TNetServeurDonnees>(), TXiServeurDonnees::ClassType(),
                  u"SERVEURDONNEES"_s, {}, 400, 0, false);
    CreerNetTable(ClasseNetXi<TNetServeurSecondaire>(), TXiServeurSecondaire::ClassType(),
                  u"SERVEURSECONDAIRE"_s, {}, 300, 0, false);
    CreerNetTable(ClasseNetXi<TNetUtilisateur>(), TXiUtilisateur::ClassType(), u"UTILISATEUR"_s, {},
                  300, 0, true);
    CreerNetTable(ClasseNetXi<TNetAffectationUtilisateur>(), TXiAffectationUtilisateur::ClassType(),
                  u"AFFECTATIONUTILISATEUR"_s, {}, 20, 0, false);
    CreerNetTable(ClasseNetXi<TNetModeleAffectationUtilisateur>(),
                  TXiModeleAffectationUtilisateur::ClassType(), u"MODELEAFFECTATIONUTILISATEUR"_s,
                  {}, 20, 0, false);
}

TypeVersion TNetBaseUTI::VersionBaseCourante() const {
    return TypeVersion{5, 0, 2, FDernierNumeroVersion};
}

void TNetBaseUTI::SetInfosProduit(TypeProduitOrlek AProduit, uint16_t AProduitsAcceptes,
                                  uint32_t ADernierNumeroVersion) {
    FProduitBase = AProduit;
    FProduitsAcceptes = AProduitsAcceptes;
    FDernierNumeroVersion = ADernierNumeroVersion;
}

void TNetBaseUTI::SetInformationApplicationUTI(const TPtr<IInformationApplication> &AInformation) {
    SetInformationApplication(
        Creer<TInformationApplicationUTI>(AInformation, VersionBaseCourante().Numeros));
}

bool TNetBaseUTI::ProduitAccepte(TypeProduitOrlek AProduit) const {
    if (AProduit == FProduitBase) return true;
    return uint32_t(AProduit) < 16 && (FProduitsAcceptes >> uint32_t(AProduit) & 1) != 0;
}

// --- file ---

TNetFichierParametresUtilisateurs::TNetFichierParametresUtilisateurs(
    TNetBaseUTI *ABase, TClasseFormateurFichier AClasse)
    : TFichierNetBase(ABase, u".profils"_s, AClasse), FBaseUTI(ABase) {}

void TNetFichierParametresUtilisateurs::Creer(TPtr<IErreur> &AResultat, uint8_t AMode) {
    TFichierNetBase::Creer(AResultat, AMode);
    // Made before anything is written into it, so no password ever sits in a file others
    // may read; the atomic save keeps these bits.
    RestreindreAuProprietaire(GetNomFichier());
}

void TNetFichierParametresUtilisateurs::Ouvrir(TPtr<IErreur> &AResultat, uint8_t AMode,
                                               bool AReessayer) {
    if (RestreindreAuProprietaire(GetNomFichier()))
        TraceDebogueur(u"Fichier des profils ouvert aux autres utilisateurs : rendu privé"_s);
    TFichierNetBase::Ouvrir(AResultat, AMode, AReessayer);
}

template <class F> void TNetFichierParametresUtilisateurs::LireEntier(F ALire) {
    try {
        ALire();
    } catch (...) {
        if (auto *base = static_cast<TBaseXiUTI *>(FBaseUTI->BaseXi())) {
            for (const auto &table : base->ListeTables()) table->Vider();
            base->ParametresSaisieMotsDePasse->InitialiserValeursParDefaut();
        }
        throw;
    }
}

void TNetFichierParametresUtilisateurs::Lire(TPtr<IErreur> &AResultat,
                                             IProgressionTraitement *ALibelle,
                                             IProgressionTraitement *AProgression) {
    LireEntier([&] { TFichierNetBase::Lire(AResultat, ALibelle, AProgression); });
    ApresLecture();
}

void TNetFichierParametresUtilisateurs::ApresLecture() const {
    if (const TPtr<IInterventionsBaseUtilisateurs> &i = FBaseUTI->Interventions())
        i->ApresLecture(FBaseUTI->VersionFichier());
}

void TNetFichierParametresUtilisateurs::LireDepuisFlux(TPtr<IErreur> &AResultat, TStream *AFlux,
                                                       IProgressionTraitement *AProgression) {
    LireEntier([&] { TFichierNetBase::LireDepuisFlux(AResultat, AFlux, AProgression); });
    ApresLecture();
}

void TNetFichierParametresUtilisateurs::LireParametres(TPtr<IErreur> &, IFormatter *AFormateur) {
    if (FBaseUTI->VersionFichier() > TypeVersion{4, 0, 1} &&
        FBaseUTI->ParametresSaisieMotsDePasse())
        FBaseUTI->ParametresSaisieMotsDePasse()->Lire(AFormateur);
}

void TNetFichierParametresUtilisateurs::EcrireParametres(TPtr<IErreur> &, IFormatter *AFormateur) {
    if (FBaseUTI->ParametresSaisieMotsDePasse())
        FBaseUTI->ParametresSaisieMotsDePasse()->Ecrire(AFormateur);
}

bool RestreindreAuProprietaire(const QString &ANomFichier) {
    const QByteArray chemin = QFile::encodeName(ANomFichier);
    struct stat etat {};
    if (chemin.isEmpty() || ::stat(chemin.constData(), &etat) != 0) return false;
    if ((etat.st_mode & (S_IRWXG | S_IRWXO)) == 0) return false;
    return ::chmod(chemin.constData(), ModeProprietaire) == 0;
}
