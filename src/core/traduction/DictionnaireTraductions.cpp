#include "core/traduction/DictionnaireTraductions.h"

#include "core/objets/ThreadPrincipal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/texte/Chaine.h"
#include "core/texte/Conversions.h"
#include "core/texte/Encodage.h"
#include "core/texte/EntiteSgml.h"
#include "core/texte/FragmentSgml.h"
#include "core/texte/RestrictionsApiWindows.h"
#include "core/traduction/ChaineMultilingue.h"
#include "core/traduction/ChangementDeLangue.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>

TAV_RESSOURCE(DictionnaireTraductions, RS_InstallationIncorrecte,
              "Installation incorrecte : impossible de charger le module de ressources.")
TAV_RESSOURCE(DictionnaireTraductions, RS_CleEnDoublon, "La clé de traduction %s est en doublon.")

namespace {

constexpr uint16_t LangueFrancais = 12;
// The platform's "resource name not found".
constexpr uint32_t ErreurRessourceIntrouvable = 1814;

[[noreturn]] void LeverInstallationIncorrecte() {
    throw Exception(
        ChargerChaineRessourceTraduite(DictionnaireTraductions_RS_InstallationIncorrecte));
}

QString NormaliserEtNettoyer(const QString &ATexte) {
    QString r = NormaliserSautsDeLigne(ATexte, TStyleSautDeLigne::CRLF);
    qsizetype debut = 0, fin = r.size();
    while (debut < fin && r[debut] <= u' ') ++debut;
    while (fin > debut && r[fin - 1] <= u' ') --fin;
    return r.mid(debut, fin - debut);
}

// The text of a listing's table line from APosition (past L and the opening quote) to the
// closing quote, escapes decoded; APosition ends past the closing quote.
QString DecoderValeurListage(const QString &ATexte, qsizetype &APosition) {
    QString r;
    qsizetype i = APosition;
    while (i < ATexte.size() && ATexte[i] != u'"') {
        QChar c = ATexte[i++];
        if (c == u'\\' && i < ATexte.size()) {
            const QChar e = ATexte[i++];
            if (e == u'r')
                c = u'\r';
            else if (e == u'n')
                c = u'\n';
            else if (e == u't')
                c = u'\t';
            else if (e == u'x') {
                bool ok = false;
                c = QChar(ushort(ATexte.mid(i, 4).toUShort(&ok, 16)));
                if (!ok)
                    throw EConvertError(
                        QStringLiteral("'%1' n'est pas une valeur hexadécimale correcte")
                            .arg(ATexte.mid(i, 4)));
                i += 4;
            } else
                c = e;
        }
        r += c;
    }
    APosition = std::min(i + 1, ATexte.size());
    return r;
}

std::atomic<IDictionnaireTraductions *> GDictionnaire{nullptr};
TPtr<IDictionnaireTraductions> GReference;
QString GNomFichierDrc;
bool GCreationTentee = false;
bool GCreationEnCours = false;

} // namespace

size_t qHash(const TypeModuleEtIdRessource &ACle, size_t AGraine) {
    return qHashMulti(AGraine, ACle.Module, ACle.IdRessource);
}

TDictionnaireTraductions::TDictionnaireTraductions(const QString &ANomFichierDrcACharger,
                                                   const QString &ARacineModule)
    : TObjetInterfacable(true), FNomFichierDrcACharger(ANomFichierDrcACharger) {
    QString ligne;
    for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i)
        ligne += (i ? QStringLiteral(" ") : QString()) + TLigneDeCommande::ParamStr(i);
    FAjouterPrefixe = ligne.contains(QStringLiteral("-NumerosClesTraduction"));

    if (ARacineModule.isEmpty()) LeverInstallationIncorrecte();
    LireChaines(ARacineModule);

    const TEncodage *ansi = EncodageDePageDeCode(0);
    const auto lireFichier = [&](const QString &ANom) -> QString {
        QFile f(ANom);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return ansi->Decoder(f.readAll());
    };
    if (!FNomFichierDrcACharger.isEmpty())
        LireListage(lireFichier(FNomFichierDrcACharger), ModulePrincipal);
    if (QFile::exists(QStringLiteral(":/DRC")))
        LireListage(lireFichier(QStringLiteral(":/DRC")), ModulePrincipal);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

void TDictionnaireTraductions::LireChaines(const QString &ARacineModule) {
    // The entries are named by their language's decimal identifier, read in numeric order.
    const QDir dossier(ARacineModule + QStringLiteral("/CHAINES"));
    QList<std::pair<uint16_t, QString>> entrees;
    for (const QString &nom : dossier.entryList(QDir::Files)) {
        bool ok = false;
        const uint nombre = nom.toUInt(&ok);
        if (ok && nombre <= 0xFFFF) entrees.append({uint16_t(nombre), dossier.filePath(nom)});
    }
    if (entrees.isEmpty())
        throw ExceptionErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            ErreurRessourceIntrouvable, QStringLiteral("EnumResourceLanguages"));
    std::sort(entrees.begin(), entrees.end());
    for (const auto &e : entrees) FLangues.append(e.first);
    if (!FLangues.contains(LangueFrancais)) {
        FLangues.append(LangueFrancais);
        FLangueDevAjoutee = true;
    }
    FIndiceLangueParDefaut = PositionLangue(FLangues, LangueFrancais);
    for (const auto &e : entrees) {
        QFile f(e.second);
        if (!f.open(QIODevice::ReadOnly)) continue;
        LireTraductions(PositionLangue(FLangues, e.first), QString::fromUtf8(f.readAll()));
    }
}

TChaineMultilingue &TDictionnaireTraductions::ChaineDeCle(const QString &ACle) {
    std::shared_ptr<TChaineMultilingue> &c = FDictParCle[ACle];
    if (!c) c = std::make_shared<TChaineMultilingue>(int(FLangues.size()));
    return *c;
}

void TDictionnaireTraductions::LireTraductions(int AIndiceLangue, const QString &ATexte) {
    static const QString numero = QStringLiteral("numero=\"");
    static const QString cle = QStringLiteral("cle=\"");
    static const QString fin = QStringLiteral("</chaine>");
    const TEntitesXml entites;
    qsizetype position = 0;
    while (true) {
        QString prefixe;
        const qsizetype n = ATexte.indexOf(numero, position);
        if (n >= 0) {
            const qsizetype q = ATexte.indexOf(u'"', n + numero.size());
            if (q >= 0) prefixe = ATexte.mid(n + numero.size(), q - n - numero.size()) + u' ';
        }
        const qsizetype c = ATexte.indexOf(cle, position);
        if (c < 0) break;
        const qsizetype q = ATexte.indexOf(u'"', c + cle.size());
        if (q < 0) break;
        const QString nomCle =
            DecoderEntites(ATexte.mid(c + cle.size(), q - c - cle.size()), entites, false);
        QString texte;
        if (q + 1 < ATexte.size() && ATexte[q + 1] == u'/') {
            position = q + 2;
        } else {
            qsizetype f = ATexte.indexOf(fin, q + 2);
            const qsizetype finTexte = f < 0 ? ATexte.size() : f;
            texte = NormaliserEtNettoyer(
                DecoderEntites(ATexte.mid(q + 2, finTexte - q - 2), entites, false));
            position = f < 0 ? ATexte.size() : f + fin.size();
        }
        TChaineMultilingue &chaine = ChaineDeCle(nomCle);
        if (!nomCle.contains(QStringLiteral("_RS_SP_"))) chaine.SetPrefixe(prefixe);
        chaine.SetTraductionDeLangue(AIndiceLangue, texte);
    }
}

void TDictionnaireTraductions::LireListage(const QString &ATexte, uint64_t AModule) {
    static const QString define = QStringLiteral("#define ");
    qsizetype position = 0;
    qsizetype positionValeur = 0;
    while (true) {
        const qsizetype d = ATexte.indexOf(define, position);
        if (d < 0) break;
        const qsizetype debutCle = d + define.size();
        qsizetype blanc = ATexte.indexOf(u' ', debutCle);
        if (blanc < 0) blanc = ATexte.size();
        const QString nomCle = ATexte.mid(debutCle, blanc - debutCle);
        const uint32_t id = uint32_t(TexteEnInt32(ATexte.mid(blanc + 1, 5)));
        position = blanc + 7;

        TChaineMultilingue &chaine = ChaineDeCle(nomCle);
        if (!chaine.Referencer())
            throw Exception(Format(
                ChargerChaineRessourceTraduite(DictionnaireTraductions_RS_CleEnDoublon), nomCle));
        FDictParModuleEtIdRessource.insert({AModule, id}, &chaine);
        QString francais;
        if (chaine.GetTraductionDeLangue(FIndiceLangueParDefaut, francais)) continue;
        const QString ligne = u'\t' + nomCle + QStringLiteral(",\tL\"");
        const qsizetype v = ATexte.indexOf(ligne, positionValeur);
        if (v < 0) continue;
        positionValeur = v + ligne.size();
        chaine.SetTraductionDeLangue(
            FIndiceLangueParDefaut,
            NormaliserEtNettoyer(DecoderValeurListage(ATexte, positionValeur)));
    }
}

TListeLangues TDictionnaireTraductions::GetLangues() {
    const QMutexLocker verrou(&FSectionCritique);
    return FLangues;
}

TListeLangues TDictionnaireTraductions::GetLanguesEvaluees() {
    const QMutexLocker verrou(&FSectionCritique);
    return TChaineMultilingue::LanguesEvaluees(FLangues, FIndiceLangueParDefaut);
}

QString TDictionnaireTraductions::GetTraductionParCle(const QString &ACle) {
    const QMutexLocker verrou(&FSectionCritique);
    const auto it = FDictParCle.constFind(ACle);
    if (it == FDictParCle.constEnd()) return {};
    return (*it)->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
}

QString TDictionnaireTraductions::GetTraductionParModuleEtIdRessource(uint64_t AModule,
                                                                      uint32_t AIdRessource) {
    const QMutexLocker verrou(&FSectionCritique);
    const TChaineMultilingue *c = FDictParModuleEtIdRessource.value({AModule, AIdRessource});
    return c ? c->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe) : QString();
}

void TDictionnaireTraductions::PersonnaliserTraductions(
    const TPtr<IPersonnalisationTraductions> &APersonnalisation, uint16_t AIdLangue) {
    const QMutexLocker verrou(&FSectionCritique);
    const int i = PositionLangue(FLangues, AIdLangue);
    const int j = PositionLangue(FLangues, uint16_t(AIdLangue & 0x3FF));
    for (const auto &c : std::as_const(FDictParCle)) {
        if (i >= 0) c->PersonnaliserTraductions(APersonnalisation.get(), i, AIdLangue);
        if (j >= 0 && j != i) c->PersonnaliserTraductions(APersonnalisation.get(), j, AIdLangue);
    }
}

bool TDictionnaireTraductions::EstCharge() {
    const QMutexLocker verrou(&FSectionCritique);
    return !FDictParCle.isEmpty() && !FDictParModuleEtIdRessource.isEmpty();
}

void TSingletonDictionnaireTraductions::GetDictionnaire(
    TPtr<IDictionnaireTraductions> &ADictionnaire) {
    ADictionnaire = GReference;
    if (ADictionnaire || GCreationEnCours || GCreationTentee || !EstThreadPrincipal()) return;
    GCreationTentee = true;
    DefinirRestrictionsApiWindows();
    EnregistrerClasse<TSingletonDictionnaireTraductions>();
    GCreationEnCours = true;
    try {
        GReference = TPtr<IDictionnaireTraductions>(
            Creer<TDictionnaireTraductions>(GNomFichierDrc, TModuleDeRessources::RacineAttachee())
                .get());
        GDictionnaire.store(GReference.get(), std::memory_order_release);
    } catch (...) {
        RelancerSiGrave();
        // The texts stay French; the start-up check reports the failure.
    }
    GCreationEnCours = false;
    ADictionnaire = GReference;
}

IDictionnaireTraductions *TSingletonDictionnaireTraductions::Dictionnaire() {
    return GDictionnaire.load(std::memory_order_acquire);
}

void TSingletonDictionnaireTraductions::SetNomFichierDrcACharger(const QString &ANom) {
    GNomFichierDrc = ANom;
}

void TSingletonDictionnaireTraductions::Finaliser() {
    GDictionnaire.store(nullptr, std::memory_order_release);
    GReference = TPtr<IDictionnaireTraductions>();
    LibererChangementDeLangue();
}

QString ChargerChaineRessourceTraduite(uint64_t AModule, uint32_t AIdRessource) {
    TPtr<IDictionnaireTraductions> d;
    TSingletonDictionnaireTraductions::GetDictionnaire(d);
    return d ? d->GetTraductionParModuleEtIdRessource(AModule, AIdRessource) : QString();
}

void VerifierInstallationTraductions() {
    TPtr<IDictionnaireTraductions> d;
    TSingletonDictionnaireTraductions::GetDictionnaire(d);
    if (!d || !d->EstCharge()) LeverInstallationIncorrecte();
}
