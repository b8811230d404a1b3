/*
 * Keeps the rows that describe files stored beside the base, turns them into physical paths, and
 * checks or loads the files they name. A row gives only a kind and a relative path; the
 * configuration, created on demand, supplies the kind's folder, and one joining function refuses
 * unsuitable paths. A path change touches the row alone: the former place is noted in
 * FModifications, which then takes precedence in path lookups until the notes are extracted or the
 * table is emptied. Reading goes through those same lookups, then compares size and MD5 with the
 * row.
 */
#include "school/etablissement/FichierExterne.h"

#include "core/conteneurs/AssociationCardinalObjet.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleString.h"
#include "core/crypto/Hachage.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/services/Resultat.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/Path.h"
#include "school/tables/TableEcole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Stored paths separate their folders with "\": they meet a folder with "/", and only
// through CombinerNomExterne. Empty when the path is refused (a ".." part, an absolute
// name, a forbidden character, nothing at all); without a folder, the bare path.
QString JoindreExterne(const QString &ADossier, const QString &ACheminStocke) {
    // The separators are changed before the join, so a stored "photos\a.jpg" is checked and joined
    // as "photos/a.jpg".
    QString relatif = ACheminStocke;
    relatif.replace(u'\\', u'/');
    try {
        // With no folder, "." only serves to put the path through the same refusal rules; the
        // combined result is then dropped and the relative path returned. A caller can therefore
        // treat an empty string as a refusal whether or not a folder was given.
        const QString chemin =
            TPath::CombinerNomExterne(ADossier.isEmpty() ? u"."_s : ADossier, relatif);
        return ADossier.isEmpty() ? relatif : chemin;
    } catch (const EArgumentException &) {
        return QString();
    }
}

bool EstResultatFichierExterne(const EResultat &AErreur) {
    // Recognises an error by the interface its result carries. ChargerFichier relies on this to
    // let its own codes through and to turn other results into code 1.
    return bool(Interroger<IResultatFichierExterne>(AErreur.Resultat()));
}

} // namespace

TXiFichierExterne_Base::TXiFichierExterne_Base() : TXiClientServeur(u"TXiFichierExterne"_s) {
    // The kind is part of the unique key, so two kinds may each hold "a.jpg", but one kind cannot
    // hold it twice.
    FIndexGenreChemin = CreerIndex(true, {u"Genre"_s, u"CheminRelatif_"_s});
}

TXiFichierExterne::TXiFichierExterne() = default;
TXiFichierExterne::~TXiFichierExterne() = default;

void TXiFichierExterne::Vider() {
    FModifications.clear();
    TXiFichierExterne_Base::Vider();
}

void TXiFichierExterne::SetNomFichierBase(const QString &ANomFichier) {
    FNomFichierBase = ANomFichier;
    // A relative name is resolved against the current directory at the time of this call, and the
    // folder kept does not follow a later change of that directory.
    FRepertoireBase = ANomFichier.isEmpty() ? QString() : QFileInfo(ANomFichier).absolutePath();
}

// --- rows and paths ---

uint32_t TXiFichierExterne::FichierDeChemin(uint32_t AGenre, const QString &ACheminRelatif) const {
    // Only the two fields of the index need a value; the rest of the key record stays zero or
    // empty.
    TypeFichierExterne cle{};
    cle.Genre = AGenre;
    cle.CheminRelatif_ = ACheminRelatif;
    return FIndexGenreChemin->NumeroDeCle(&cle);
}

bool TXiFichierExterne::TrouverFichier(uint32_t AGenre, const QString &ACheminRelatif,
                                       uint32_t &AFichier) const {
    AFichier = FichierDeChemin(AGenre, ACheminRelatif);
    return AFichier > 0;
}

uint32_t TXiFichierExterne::GetGenre(uint32_t AFichier) const {
    return ChampOu(Get(AFichier), &TypeFichierExterne::Genre);
}

QString TXiFichierExterne::GetNomFichier(uint32_t AFichier) const {
    const TypeFichierExterne *r = Get(AFichier);
    if (!r) return QString();
    const qsizetype separateur =
        std::max(r->CheminRelatif_.lastIndexOf(u'\\'), r->CheminRelatif_.lastIndexOf(u'/'));
    // Without a separator both searches give -1, so the cut starts at 0 and the whole path is the
    // name. For "photos\a.jpg" the separator is at 6 and the name starts at 7.
    return r->CheminRelatif_.mid(separateur + 1);
}

TCardinalDynArray TXiFichierExterne::FichiersDuGenre(uint32_t AGenre) const {
    return NumerosDeChamp(*FIndexGenreChemin, &TypeFichierExterne::Genre, AGenre, 1);
}

QStringList TXiFichierExterne::CheminsDuGenre(uint32_t AGenre) const {
    QStringList r;
    for (uint32_t n : FichiersDuGenre(AGenre)) r.append(Get(n)->CheminRelatif_);
    return r;
}

bool TXiFichierExterne::ContenuModifie(uint32_t AFichier,
                                       const TypeFichierExterne &ANouveau) const {
    const TypeFichierExterne *r = Get(AFichier);
    if (!r) return true;
    const bool differe = ANouveau.Taille != r->Taille ||
                         ANouveau.Checksum.compare(r->Checksum, Qt::CaseInsensitive) != 0;
    // An incomplete description never counts as a change: a new size of 0 against a stored 1200
    // differs, yet the answer is false.
    return differe && ANouveau.Taille > 0 && !ANouveau.Checksum.isEmpty();
}

bool TXiFichierExterne::CheminDisponible(const QString &ACheminRelatif, uint32_t AGenre,
                                         bool AVerifierDisque) const {
    if (ExisteFichier(AGenre, ACheminRelatif)) return false;
    if (!AVerifierDisque) return true;
    // Ident stays 0, so no pending move can apply and the path is built from the kind and path
    // asked about.
    TypeFichierExterne article{};
    article.Genre = AGenre;
    article.CheminRelatif_ = ACheminRelatif;
    const QString chemin = CheminPhysique(article, true);
    return !chemin.isEmpty() && !TPath::Exists(chemin);
}

TInfosGenreFichierExterne *TXiFichierExterne::InfosGenre(uint32_t AGenre) const {
    const TPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
    return configuration ? configuration->InfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::RepertoireDuGenre(uint32_t AGenre) const {
    const TInfosGenreFichierExterne *infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacine() : QString();
}

QString TXiFichierExterne::RacineDuGenre(uint32_t AGenre) const {
    const TInfosGenreFichierExterne *infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacinePrincipal : QString();
}

QString TXiFichierExterne::SousRepertoireDuGenre(uint32_t AGenre) const {
    const TInfosGenreFichierExterne *infos = InfosGenre(AGenre);
    return infos ? infos->SousRepertoireGenre : QString();
}

const TXiFichierExterne::TModificationEnAttente *
TXiFichierExterne::ModificationDe(uint32_t AFichier, const TypeFichierExterne &AArticle) const {
    // Number 0 stands for a record not yet written. The Ident comparison matters because row
    // numbers can be reused: without it, a new row would inherit the former place of a deleted
    // one.
    if (AFichier == 0) return nullptr;
    const auto it = FModifications.find(AFichier);
    return it != FModifications.end() && it->second.Ident == AArticle.Ident ? &it->second : nullptr;
}

QString TXiFichierExterne::CheminPhysiqueDe(uint32_t AFichier, const TypeFichierExterne &AArticle,
                                            bool APrefixeEtendu) const {
    const TModificationEnAttente *m = ModificationDe(AFichier, AArticle);
    const QString chemin =
        m ? JoindreExterne(m->Infos.AncienCheminRacine, m->Infos.AncienCheminRelatif)
          : JoindreExterne(RepertoireDuGenre(AArticle.Genre), AArticle.CheminRelatif_);
    // The prefix is never put on an empty path: callers such as CheminPhysiqueExige and
    // CheminDisponible recognise a refusal by emptiness.
    return APrefixeEtendu && !chemin.isEmpty() ? TPath::AjouterExtendedPrefix(chemin) : chemin;
}

QString TXiFichierExterne::CheminPhysique(uint32_t AFichier, bool APrefixeEtendu) const {
    const TypeFichierExterne *r = Get(AFichier);
    return r ? CheminPhysiqueDe(AFichier, *r, APrefixeEtendu) : QString();
}

QString TXiFichierExterne::CheminPhysique(const TypeFichierExterne &AArticle,
                                          bool APrefixeEtendu) const {
    // The record's Ident is turned into a row number only to find a pending move; without one, the
    // kind and path come from the record passed in, which may differ from the stored row.
    return CheminPhysiqueDe(AArticle.Ident ? NumeroDeIdent(AArticle.Ident) : 0, AArticle,
                            APrefixeEtendu);
}

QString TXiFichierExterne::CheminRelatifCompletDe(uint32_t AFichier,
                                                  const TypeFichierExterne &AArticle,
                                                  bool AAvecSousRepertoire) const {
    const TModificationEnAttente *m = ModificationDe(AFichier, AArticle);
    const QString relatif = m ? m->Infos.AncienCheminRelatif : AArticle.CheminRelatif_;
    // Without the sub-folder the path is returned unchecked and with its own separators, so even a
    // path the join would refuse comes back here. The other branch goes through JoindreExterne and
    // can be empty.
    if (!AAvecSousRepertoire) return relatif;
    return JoindreExterne(
        m ? m->Infos.AncienCheminSousRepertoire : SousRepertoireDuGenre(AArticle.Genre), relatif);
}

QString TXiFichierExterne::CheminRelatifComplet(uint32_t AFichier, bool AAvecSousRepertoire) const {
    const TypeFichierExterne *r = Get(AFichier);
    return r ? CheminRelatifCompletDe(AFichier, *r, AAvecSousRepertoire) : QString();
}

QString TXiFichierExterne::CheminRelatifComplet(const TypeFichierExterne &AArticle,
                                                bool AAvecSousRepertoire) const {
    return CheminRelatifCompletDe(AArticle.Ident ? NumeroDeIdent(AArticle.Ident) : 0, AArticle,
                                  AAvecSousRepertoire);
}

QString TXiFichierExterne::CheminRelatifDe(const QString &AChemin, const QString &ARacine) {
    if (ARacine.isEmpty()) return QString();
    // The final "/" keeps a neighbouring folder from matching: with the root "/d/photos", the file
    // "/d/photos2/a.jpg" is not below it, while "/d/photos/x/a.jpg" gives "x/a.jpg".
    const QString racine = ARacine.endsWith(u'/') ? ARacine : ARacine + u'/';
    return AChemin.startsWith(racine) ? AChemin.mid(racine.size()) : QString();
}

bool TXiFichierExterne::CheminRelatifIdentique(uint32_t AFichier, const QString &ACheminRelatif,
                                               bool &AEgal) const {
    // The answer is in AEgal alone, as the return value is true in every case. An absent file
    // compares as an empty path.
    AEgal = CheminRelatifComplet(AFichier, false) == ACheminRelatif;
    return true;
}

// --- physical files ---

QString TXiFichierExterne::CheminPhysiqueExige(uint32_t AFichier,
                                               const TypeFichierExterne &AArticle) const {
    const QString chemin = CheminPhysique(AFichier, true);
    if (chemin.isEmpty()) {
        const TModificationEnAttente *m = ModificationDe(AFichier, AArticle);
        TResultatFichierExterne::LeverErreur(1, m ? m->Infos.AncienCheminRelatif
                                                  : AArticle.CheminRelatif_);
    }
    return chemin;
}

bool TXiFichierExterne::FichierPhysiqueExiste(uint32_t AFichier) const {
    const TypeFichierExterne *r = Get(AFichier);
    if (!r) return false;
    return QFileInfo(CheminPhysiqueExige(AFichier, *r)).isFile();
}

bool TXiFichierExterne::FichierPhysiqueValide(uint32_t AFichier) const {
    bool valide = false;
    return VerifierFichierPhysique(AFichier, valide) && valide;
}

bool TXiFichierExterne::VerifierFichierPhysique(uint32_t AFichier, bool &AValide) const {
    AValide = false;
    try {
        const TypeFichierExterne *r = Get(AFichier);
        // True with AValide false means the check was carried out and the row or file is absent,
        // or the content differs. False means the check itself could not be completed, for
        // instance because the file would not open.
        if (!r) return true;
        QFile fichier(CheminPhysiqueExige(AFichier, *r));
        if (!QFileInfo(fichier).isFile()) return true;
        if (!fichier.open(QIODevice::ReadOnly)) return false;
        TBytesStream flux(fichier.readAll());
        if (fichier.error() != QFileDevice::NoError) return false;
        AValide = ContenuConforme(flux, *r);
        return true;
    } catch (...) {
        RelancerSiGrave();
        AValide = false;
        return false;
    }
}

void TXiFichierExterne::ChargerFichier(uint32_t AFichier,
                                       std::unique_ptr<TFluxSerialisable> &AFlux) const {
    // Cleared first so that a stream from an earlier call cannot survive a failure; each error
    // path below clears it again before raising.
    AFlux.reset();
    const TypeFichierExterne *r = Get(AFichier);
    if (!r) TResultatFichierExterne::LeverErreur(6);
    try {
        const QString chemin = CheminPhysiqueExige(AFichier, *r);
        AFlux = std::make_unique<TFluxSerialisable>();
        try {
            QFile fichier(chemin);
            if (!QFileInfo(fichier).isFile() || !fichier.open(QIODevice::ReadOnly))
                throw Exception(fichier.errorString());
            const QByteArray octets = fichier.readAll();
            if (fichier.error() != QFileDevice::NoError) throw Exception(fichier.errorString());
            AFlux->WriteBuffer(octets.constData(), octets.size());
            // Writing leaves the position at the end, so it is brought back to the start for the
            // caller.
            AFlux->SetPosition(0);
        } catch (...) {
            RelancerSiGrave();
            AFlux.reset();
            // This is raised inside the outer try: the outer handler sees an external-file result
            // and rethrows it, so code 5 is kept. Code 4 below and the refused path's code 1, with
            // its detail, pass the same way.
            TResultatFichierExterne::LeverErreur(5);
        }
        if (!ContenuConforme(*AFlux, *r)) {
            AFlux.reset();
            TResultatFichierExterne::LeverErreur(4);
        }
    } catch (const EResultat &e) {
        AFlux.reset();
        if (EstResultatFichierExterne(e)) throw;
        TResultatFichierExterne::LeverErreur(1);
    } catch (...) {
        RelancerSiGrave();
        AFlux.reset();
        TResultatFichierExterne::LeverErreur(1);
    }
}

bool TXiFichierExterne::ContenuConforme(TStream &AFlux, const TypeFichierExterne &AArticle) {
    const int64_t taille = AFlux.GetSize();
    // The size is compared first, which avoids reading and hashing content that cannot match.
    if (taille != AArticle.Taille) return false;
    TDigestMD5 digest;
    // A memory stream is hashed in place and its position is never touched. Another stream is read
    // whole from 0, then put back where it stood.
    if (auto *memoire = dynamic_cast<TMemoryStream *>(&AFlux)) {
        digest = HacherMD5(memoire->Memoire(), size_t(taille));
    } else {
        const int64_t position = AFlux.GetPosition();
        QByteArray octets(qsizetype(taille), Qt::Uninitialized);
        AFlux.SetPosition(0);
        AFlux.ReadBuffer(octets.data(), taille);
        AFlux.SetPosition(position);
        digest = HacherMD5(octets);
    }
    // A row with no recorded digest cannot conform, since the computed text is never empty.
    return MD5EnTexte(digest).compare(AArticle.Checksum, Qt::CaseInsensitive) == 0;
}

TCardinalDynArray TXiFichierExterne::FichiersAbsentsDuDisque(uint32_t AGenre) const {
    // The folder tree is walked once and compared with a set of wanted paths, instead of testing
    // the disk for each row. The rows that were not met on the way are the missing ones.
    const TCardinalDynArray fichiers = FichiersDuGenre(AGenre);
    // The relative paths with "/", as the scan finds them; a refused path is never found.
    TypeEnsembleString chemins;
    for (uint32_t n : fichiers) {
        const QString chemin = JoindreExterne(QString(), Get(n)->CheminRelatif_);
        if (!chemin.isEmpty()) chemins.Add(chemin);
    }
    TypeEnsembleString trouves;
    // The folder is asked for only when at least one path was accepted; otherwise there is nothing
    // to look for and the scan is skipped.
    const QString racine = chemins.Count() > 0 ? RepertoireDuGenre(AGenre) : QString();
    if (!racine.isEmpty()) {
        QStringList aVisiter{TPath::AjouterExtendedPrefix(racine)};
        // Entries are listed under the prefixed folder, so the same prefixed text has to be
        // removed from them to get back a relative path.
        const QString racinePrefixee = aVisiter.first();
        while (!aVisiter.isEmpty()) {
            const QDir dossier(aVisiter.takeLast());
            // Hidden and system entries are included, otherwise such a file would be reported
            // missing although it is on the disk.
            const QFileInfoList entrees = dossier.entryInfoList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo &entree : entrees) {
                // A link to a folder may lead back above itself: never entered.
                if (entree.isDir()) {
                    if (!entree.isSymLink()) aVisiter.append(entree.filePath());
                } else if (entree.isFile()) {
                    const QString relatif = CheminRelatifDe(entree.filePath(), racinePrefixee);
                    if (chemins.Contains(relatif)) trouves.Add(relatif);
                }
            }
        }
    }
    // The rows come ordered by path; collecting their numbers in this set is what gives the
    // ascending result.
    TypeEnsembleCardinal absents;
    for (uint32_t n : fichiers) {
        const QString chemin = JoindreExterne(QString(), Get(n)->CheminRelatif_);
        if (chemin.isEmpty() || !trouves.Contains(chemin)) absents.Add(n);
    }
    TCardinalDynArray r;
    r.reserve(absents.Count());
    for (int32_t i = 0; i < absents.Count(); ++i) r.append(absents.GetVal(i));
    return r;
}

// --- configuration, controller, pending moves ---

TPtr<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() const {
    // The member is mutable so that const lookups can create it. Creation is tried again at the
    // next call while it gives nil, and a configuration already made is kept even if the
    // instantiator is replaced, until ReinitialiserConfiguration.
    if (!FConfiguration && FInstanciateur) FConfiguration = FInstanciateur->CreerConfiguration();
    return FConfiguration;
}

void TXiFichierExterne::ReinitialiserConfiguration(const TPtr<IInterface> &AContexte) {
    FConfiguration = nullptr;
    if (FInstanciateur) FConfiguration = FInstanciateur->CreerConfiguration();
    if (FConfiguration) FConfiguration->Initialiser(AContexte);
}

TAssociationCardinalObjet *TXiFichierExterne::InfosDesGenres() const {
    const TPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
    return configuration ? configuration->ListeInfosGenres() : nullptr;
}

QString TXiFichierExterne::RepertoireTemporaire() const {
    const TPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
    return configuration ? configuration->RepertoireTransactions() : QString();
}

bool TXiFichierExterne::ModificationFichierPhysiqueAutorisee() const {
    return FControleur && FControleur->EcritureFichiersPhysiques();
}

void TXiFichierExterne::EnregistrerModificationEmplacement(
    uint32_t AFichier, const TypeInfosModifEmplacementFichierPhysique &AAncien) {
    const TypeFichierExterne *r = Get(AFichier);
    if (!r) return;
    const auto it = FModifications.find(AFichier);
    // The file stays where it was while its row changes several times: for a path going from A to
    // B, then to C, the note must keep A. A note left by a former row of the same number does not
    // match the Ident and is overwritten below.
    if (it != FModifications.end() && it->second.Ident == r->Ident) return;
    FModifications.insert_or_assign(AFichier, TModificationEnAttente{r->Ident, AAncien});
}

void TXiFichierExterne::ModifierCheminRelatif(uint32_t AFichier, const QString &AChemin,
                                              bool AUnique) {
    TypeFichierExterne r = GetExistant(AFichier);
    // Checked before anything changes: the path must stay inside the kind's folder.
    TPath::CombinerNomExterne(QStringLiteral("."), AChemin);
    // Without a separator this is 0, giving an empty folder part. For "photos\a.jpg" it is 7,
    // giving "photos\" and "a.jpg".
    const qsizetype fin = std::max(AChemin.lastIndexOf(u'\\'), AChemin.lastIndexOf(u'/')) + 1;
    const QString dossier = AChemin.left(fin);
    QString nom = AChemin.mid(fin);
    // The row's own path is no collision: a file already named so keeps its name.
    const auto occupe = [&](const QString &ANom) {
        const uint32_t autre = FichierDeChemin(r.Genre, dossier + ANom);
        return autre != 0 && autre != AFichier;
    };
    if (AUnique)
        while (occupe(nom)) nom.prepend(u'_');
    // Taken before the path is replaced in the working copy, which would otherwise lose the old
    // value.
    const TypeInfosModifEmplacementFichierPhysique ancien{r.CheminRelatif_, RacineDuGenre(r.Genre),
                                                          SousRepertoireDuGenre(r.Genre)};
    r.CheminRelatif_ = dossier + nom;
    // Refused by the kind's unique paths when another row holds it.
    if (!ModifierArticleXi(AFichier, r)) TResultatFichierExterne::LeverErreur(1, r.CheminRelatif_);
    // Recorded only once the row has accepted its new path, so a refused change leaves no pending
    // move behind.
    EnregistrerModificationEmplacement(AFichier, ancien);
}

TXiFichierExterne::TListeModificationsEmplacement
TXiFichierExterne::ExtraireModificationsEmplacement() {
    TListeModificationsEmplacement r;
    r.reserve(FModifications.size());
    // A row deleted since (its number perhaps reused) has nothing left to move.
    for (const auto &[numero, modification] : FModifications)
        if (const TypeFichierExterne *a = Get(numero); a && a->Ident == modification.Ident)
            r.emplace_back(numero, modification.Infos);
    // From here on, physical paths are built from the rows again, so the returned list is the only
    // remaining trace of the former places. A second call returns an empty list unless new moves
    // were recorded.
    FModifications.clear();
    return r;
}
