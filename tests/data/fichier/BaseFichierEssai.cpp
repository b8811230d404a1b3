#include "data/fichier/BaseFichierEssai.h"

#include "data/fichier/NetDonneeParametresBase.h"
#include "data/fichier/NetFichierParametresDizudo.h"
#include "data/fichier/NetParametresBase.h"

#include "data/net/NetXiTransType.h"
#include "data/transactions/TransactionBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Formateur.h"

namespace {

struct TypeNetEleveFichier {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentClassePrecedente;
    QString Nom;
};

} // namespace

TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveFichier, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentClassePrecedente), TAV_CHAMP(Nom))

namespace {

// A table whose stored record is its own.
template <class T> class TNetCopieFichier : public TNetXiTransType<T, T> {
public:
    using TNetXiTransType<T, T>::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const T &ANet, T &AArticle, uint8_t) override {
        AArticle = ANet;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const T &AArticle, T &ANet, uint8_t, uint32_t) override {
        ANet = AArticle;
    }
};

class TNetClasseFichier : public TNetCopieFichier<TypeClasseRef> {
    TAV_CLASSE(TNetClasseFichier, TNetXiTrans)
public:
    using TNetCopieFichier::TNetCopieFichier;
};

class TNetPublicationFichier : public TNetCopieFichier<TypePublicationRef> {
    TAV_CLASSE(TNetPublicationFichier, TNetXiTrans)
public:
    using TNetCopieFichier::TNetCopieFichier;
};

// The classes as files before 2017 lay them out: it reads only, and notes the loading state
// while it converts and while the post-read converter it leaves runs.
class TConvertisseurPostLectureEssai : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurPostLectureEssai, TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurPostLectureEssai(TNetBaseFichierEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &) override {
        FBase->Etapes.append(
            QStringLiteral("PostLecture %1").arg(FBase->AEtat(EtatNetBaseChargement)));
    }

private:
    TNetBaseFichierEssai *FBase;
};

class TNetClasseFichierAvant2017 : public TNetClasseFichier {
    TAV_CLASSE(TNetClasseFichierAvant2017, TNetClasseFichier)
public:
    using TNetClasseFichier::TNetClasseFichier;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeClasseRef &N, TypeClasseRef &A,
                            uint8_t O) override {
        auto *base = static_cast<TNetBaseFichierEssai *>(NetBase());
        base->Etapes.append(
            QStringLiteral("Conversion %1").arg(base->AEtat(EtatNetBaseChargement)));
        if (TDictionnaireConvertisseurs *d = base->Convertisseurs())
            d->AjouterConvertisseur(
                QStringLiteral("PostLectureEssai"),
                TPtr<IInterface>(Creer<TConvertisseurPostLectureEssai>(base)->CommeInterface()));
        TNetClasseFichier::ConvertirDepuisNet(E, N, A, O);
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypeClasseRef &, TypeClasseRef &, uint8_t,
                          uint32_t) override {
        throw EAbstractError(ClassName() + QStringLiteral(".ConvertirVersNet"));
    }
};

class TNetEleveFichier : public TNetXiTransType<TypeEleveRef, TypeNetEleveFichier> {
    TAV_CLASSE(TNetEleveFichier, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    TXiClientServeur_ *Classes() const { return static_cast<TBaseXiEssai *>(BaseXi())->XiClasse; }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetEleveFichier &N, TypeEleveRef &A,
                            uint8_t) override {
        A = {N.Ident, TraduireIdentEnNumero(Classes(), N.IdentClasse, true, this, E),
             TraduireIdentEnNumero(Classes(), N.IdentClassePrecedente, false, this, E), N.Nom};
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeEleveRef &A, TypeNetEleveFichier &N, uint8_t,
                          uint32_t) override {
        if (!A.Nom.isEmpty() &&
            A.Nom == static_cast<TNetBaseFichierEssai *>(NetBase())->EleveNonEcrit)
            throw Exception(QStringLiteral("élève non écrit"));
        N = {A.Ident, TraduireNumeroEnIdent(Classes(), A.NumeroClasse, true, this, E),
             TraduireNumeroEnIdent(Classes(), A.NumeroClassePrecedente, false, this, E), A.Nom};
    }
};

} // namespace

void TNetBaseFichierEssai::CreerNetXis() {
    TNetBase::CreerNetXis();
    Classes =
        CreerNetTable(VersionBase() < TypeVersion{2017} ? ClasseNetXi<TNetClasseFichierAvant2017>()
                                                        : ClasseNetXi<TNetClasseFichier>(),
                      TXiClasseEssai::ClassType(), QStringLiteral("CLASSE"), {}, 40, 0, false);
    Eleves = CreerNetTable(ClasseNetXi<TNetEleveFichier>(), TXiEleveRef::ClassType(),
                           QStringLiteral("ELEVE"), {}, 60, 0, true);
    Publications =
        CreerNetTable(ClasseNetXi<TNetPublicationFichier>(), TXiPublicationRef::ClassType(),
                      QStringLiteral("PUBLICATION"), {}, 30, 0, false);
}

int32_t TNetBaseFichierEssai::ControlerVersionAvantLecture(TPtr<IErreur> &AResultat, uint8_t,
                                                           const TypeVersion &, TypeProduitOrlek) {
    if (ReponseVersion < 0) AResultat = NouvelleErreur(QStringLiteral("Version refusée"));
    return ReponseVersion;
}

void TFichierNetBaseEssai::LireParametres(TPtr<IErreur> &, IFormatter *AFormateur) {
    Texte = AFormateur->ReadString();
    Valeur = AFormateur->ReadCardinal();
}

void TFichierNetBaseEssai::EcrireParametres(TPtr<IErreur> &, IFormatter *AFormateur) {
    AFormateur->WriteString(Texte);
    AFormateur->WriteCardinal(Valeur);
}

TBaseFichier::TBaseFichier(const QString &ANomFichier, QList<uint32_t> AVersion, bool ABlocs) {
    Net->AffecterBaseXi(Base.get());
    Base->AttacherStockage(Interroger<IBaseTrans>(Net->CommeInterface()));
    Net->SetInformationApplication(Creer<TInformationApplicationEssai>(std::move(AVersion)));
    Net->SetListeNetFormatterClass(Creer<TListeNetFormatterClassVuz>());
    Net->SetContexteSerialisation(
        Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
    Net->SetVersionBase(TNetBase::VersionProgramme());
    if (ABlocs) {
        const TPtr<TNetDonneeParametresBase> entete = Creer<TNetDonneeParametresBase>();
        entete->Parametres().Ajouter(
            Creer<TNetParametresBase>(QStringLiteral("HOR"), Net.get(), Base->ParametresHoraire));
        entete->Parametres().Ajouter(
            Creer<TNetParametresBase>(QStringLiteral("HOR2"), Net.get(), Second.get()));
        Net->SetEnteteParametres(entete);
        Fichier = Creer<TNetFichierParametresDizudo>(Net.get());
    } else {
        Fichier = Creer<TFichierNetBaseEssai>(Net.get(), QStringLiteral(".tav"));
    }
    Net->SetFichierNetBase(Fichier.get());
    Fichier->SetNomFichier(ANomFichier, true);
    for (const TPtr<TCustomNetDonnee> &d : Net->NetDonnees()) Fichier->AjouterNetDonnee(d.get());
}

TBaseFichier::~TBaseFichier() {
    Fichier->Fermer();
    Fichier = TPtr<TFichierNetBase>();
    Net->Free();
}

QString TBaseFichier::Enregistrer() {
    TPtr<IErreur> e;
    if (!Fichier->EstOuvert()) Fichier->Creer(e, GOF_LectureEcriture);
    Fichier->Ecrire(e, nullptr, false, nullptr);
    return TexteErreur(e);
}

TPtr<ITransactionBase> TBaseFichier::Debuter() const {
    return Interroger<IBaseTrans>(Net->CommeInterface())->DebuterTransaction(false);
}

QString TBaseFichier::Charger(uint8_t AMode) {
    TPtr<IErreur> e;
    Fichier->Ouvrir(e, AMode, false);
    if (e) return TexteErreur(e);
    Net->AjouterEtat(EtatNetBaseLecture);
    Fichier->Lire(e, nullptr, nullptr);
    Net->RetirerEtat(EtatNetBaseLecture);
    return TexteErreur(e);
}

void RemplirBase(TBaseXiEssai &ABase, int32_t ANombre) {
    const int32_t classes = std::max(1, ANombre / 4);
    for (int32_t i = 0; i < classes; ++i)
        ABase.XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Classe %1").arg(i)});
    for (int32_t i = 0; i < ANombre / 2; ++i)
        ABase.XiEleve->Creer(TypeEleveRef{0, uint32_t(1 + i % classes),
                                          uint32_t(i % 3 ? 1 + (i * 7) % classes : 0),
                                          QStringLiteral("Élève %1").arg(i)});
    for (int32_t i = 0; i < ANombre - classes - ANombre / 2; ++i)
        ABase.XiPublication->Creer(
            TypePublicationRef{0, uint32_t(i / 2), QStringLiteral("Publication %1").arg(i)});
}

QStringList ContenuBase(TBaseXiEssai &ABase) {
    QStringList lignes;
    auto &c = *ABase.XiClasse;
    for (uint32_t n : c.TousLesNumeros()) {
        const TypeClasseRef &a = *c.GetArticleExistant(n);
        lignes.append(QStringLiteral("C %1 %2").arg(a.Ident).arg(a.Nom));
    }
    auto &e = *ABase.XiEleve;
    for (uint32_t n : e.TousLesNumeros()) {
        const TypeEleveRef &a = *e.GetArticleExistant(n);
        lignes.append(QStringLiteral("E %1 %2 %3 %4")
                          .arg(a.Ident)
                          .arg(c.IdentDeNumero(a.NumeroClasse))
                          .arg(c.IdentDeNumero(a.NumeroClassePrecedente))
                          .arg(a.Nom));
    }
    auto &p = *ABase.XiPublication;
    for (uint32_t n : p.TousLesNumeros()) {
        const TypePublicationRef &a = *p.GetArticleExistant(n);
        lignes.append(QStringLiteral("P %1 %2 %3").arg(a.Ident).arg(a.IdentPere).arg(a.Titre));
    }
    lignes.sort();
    return lignes;
}
