/*
 * Builds a school base, its stored side and its file as one test fixture, then compares two such
 * fixtures. The stored side is wired while the school base is being made; the file is attached
 * afterwards and told of the stored data, and only then are the tables filled or emptied. A bare
 * fixture also watches the stored base's states, so that its founding rows go when a reading
 * reaches the tables. Destruction takes the links apart before the objects they join.
 */
#include "stored/base/NetBaseVuzEssai.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/fichier/ListeNetFormatterClass.h"
#include "data/fichier/NetFichierParametresDizudo.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

namespace {

// Leaves its name in the maker's Executes when it runs, and reports no error. It holds the maker
// by a bare pointer, so the maker must outlive it.
class TConvertisseurEssai : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurEssai, TObjetInterfacable, IConvertisseurPostLecture)
public:
    TConvertisseurEssai(TFournisseurConvertisseursEssai *AFournisseur, const QString &ANom)
        : TObjetInterfacable(true), FFournisseur(AFournisseur), FNom(ANom) {}
    void TraiterPostLecture(TPtr<IErreur> &) override { FFournisseur->Executes.append(FNom); }

private:
    TFournisseurConvertisseursEssai *FFournisseur;
    QString FNom;
};

// A block's values as its frame writes them.
QByteArray OctetsBloc(TNetParametresBase &AFrame) {
    // The formatter is given no stream; the cast below relies on the one it then holds being a
    // memory stream.
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    AFrame.Ecrire(f.get());
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

} // namespace

TPtr<IInterface>
TFournisseurConvertisseursEssai::CreerConvertisseur(const QString &ANom,
                                                    const TypeArgumentsConvertisseurVuz &A) {
    // Recorded before the refusal test, so a refused name is listed too, and Noms and Arguments
    // stay paired by index.
    Noms.append(ANom);
    Arguments.append(A);
    if (Refuses.contains(ANom)) return {};
    return TPtr<IInterface>(Creer<TConvertisseurEssai>(this, ANom)->CommeInterface());
}

TBaseVuzEssai::TBaseVuzEssai(bool AInitialiser, bool AAvecFournisseur, const TypeVersion &AVersion,
                             const std::function<TPtr<TNetBaseVuz>()> &AFabriqueNet) {
    // Base is assigned only once this call returns, so the setup function must work through ABase.
    Base = CreerBaseEcoleEssai(FRANCE, [&](TBaseEcoleEssai &ABase) {
        const TPtr<TCreationProfesseurEssai> creation = Creer<TCreationProfesseurEssai>(&ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            ICreationProfesseur::IID, TPtr<IInterface>(creation->CommeInterface()));
        DeclarerInitialisationLibellesHorairesEssai(ABase);
        DeclarerInitialisationSequencesHorairesEssai(ABase);
        DeclarerInitialisationJoursDeCycleEssai(ABase);
        DeclarerServicesFiliereEssai(ABase);
        DeclarerNiveauDAcquisitionFormat2017Essai(ABase);
        if (AAvecFournisseur) {
            const TPtr<TFournisseurConvertisseursEssai> f =
                Creer<TFournisseurConvertisseursEssai>();
            // A bare pointer: f ends with this block, and the object then lives only through the
            // reference handed to the dictionary.
            Fournisseur = f.get();
            ABase.DictionnaireExtensions().AjouterExtension(IFournisseurConvertisseursVuz::IID,
                                                            TPtr<IInterface>(f->CommeInterface()));
        }
        Net = AFabriqueNet ? AFabriqueNet() : Creer<TNetBaseVuz>();
        Net->AffecterBaseXi(&ABase);
        Net->SetInformationApplication(TPtr<IInformationApplication>(ABase.Information.get()));
        Net->SetListeNetFormatterClass(Creer<TListeNetFormatterClassVuz>());
        Net->SetContexteSerialisation(
            Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
        Net->SetVersionOrigine(AVersion);
        Net->SetVersionBase(AVersion);
        ABase.LignesReservees = [&ABase](TClass ATable) {
            ABase.TraiterArticlesInitiaux(ATable, false);
        };
    });
    // The hook serves the making of the base only; it is dropped before the stored preparation.
    Base->LignesReservees = nullptr;
    PreparerBaseEcoleStockee(*Base);
    Fichier = Creer<TNetFichierParametresDizudo>(Net.get());
    Net->SetFichierNetBase(Fichier.get());
    for (const TPtr<TCustomNetDonnee> &d : Net->NetDonnees()) Fichier->AjouterNetDonnee(d.get());
    if (AInitialiser)
        Base->TraiterArticlesInitiaux(nullptr, false);
    else {
        ViderTablesStockees(*Base, Net->NetTables());
        Net->AbonnerEtats(this);
    }
}

void TBaseVuzEssai::EtatChange(TNetBase *, uint32_t AEtat, bool AAjoute) {
    // A whole file brings the founding tables: they are emptied as its tables start to be
    // read, after any refusal of the file as a whole.
    if (AEtat == EtatNetBaseChargement && AAjoute) ViderTablesFondatrices(Net->NetTables());
}

TBaseVuzEssai::~TBaseVuzEssai() {
    // Runs for an initialised base as well, though only a bare one subscribed.
    Net->DesabonnerEtats(this);
    Fichier->Fermer();
    Net->SetFichierNetBase(nullptr);
    Fichier = TPtr<TFichierNetBase>();
    Net->Free();
}

QString TBaseVuzEssai::Lire(const QString &ANomFichier) {
    return TexteErreur(Net->LireBase(ANomFichier));
}

// Tables are paired by position. A slot without a table in A is passed over whatever B holds
// there; one missing in B alone is reported as not read back.
QString DifferenceBases(const TBaseVuzEssai &A, const TBaseVuzEssai &B) {
    const QList<TNetXi *> &ta = A.Net->NetTables(), &tb = B.Net->NetTables();
    for (qsizetype i = 0; i < ta.size(); ++i) {
        if (!ta[i] || !ta[i]->Table()) continue;
        if (!tb.value(i) || !tb[i]->Table()) return ta[i]->Tag() + QStringLiteral(" : pas relue");
        const QString d = DifferenceTables(*ta[i]->Table(), *tb[i]->Table());
        if (!d.isEmpty()) return d;
    }
    const QList<TNetParametresBaseVuz *> &pa = A.Net->NetParametres(), &pb = B.Net->NetParametres();
    // Checked first because the loop below indexes B's blocks by A's count: 12 against 11 gives
    // "blocs : 12 et 11".
    if (pa.size() != pb.size())
        return QStringLiteral("blocs : %1 et %2").arg(pa.size()).arg(pb.size());
    for (qsizetype i = 0; i < pa.size(); ++i)
        if (OctetsBloc(*pa[i]) != OctetsBloc(*pb[i])) return pa[i]->Tag();
    return {};
}
