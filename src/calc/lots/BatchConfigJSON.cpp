/*
 * Turns a batch of treatments into JSON text and back. Writing finds the kind of each treatment by
 * dynamic_cast and wraps its options in an object whose single key names that kind; reading looks
 * for the same keys and builds the matching base treatment. Field names are repeated as literals
 * in the Ecrire functions and in TLecteur, so a new option must be added on both sides. Reading
 * tolerates bad input: an unusable document gives an empty batch, and numbers out of range are
 * corrected and logged.
 */
#include "calc/lots/BatchConfigJSON.h"

#include "calc/lots/BatchTraitement.h"
#include "calc/lots/PlacementAutoBase.h"
#include "calc/lots/PreTraitementBase.h"
#include "calc/lots/ResoluteurBase.h"

#include "core/diagnostics/Logger.h"
#include "core/serialisation/JSONUtilitaire.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using J = TJSONUtilitaire;

// These names are the file format. Renaming one means that configurations already written no
// longer have their entries found, and reading would skip them without a message.
const QString KRacine = u"BatchTraitementOptions"_s;
const QString KPreTraitement = u"OptionPreTraitement"_s;
const QString KPlacementAuto = u"OptionPlacementAuto"_s;
const QString KResoluteur = u"OptionResoluteur"_s;
// Sits inside the KPlacementAuto object, not in the list of treatments, though its content has the
// same layout as that of KResoluteur.
const QString KResoluteurIntegre = u"OptionResoluteurIntegre"_s;
// Applies to reading only: a longer list is written in full and cut when it is read back.
constexpr qsizetype MaxEntreesMaxDeposes = 64;

// --- writing ---

void SetCardinal(TJSONValeur &AObjet, const QString &ANom, uint32_t AValeur) {
    // Written unsigned: a value above 2^31 read back as negative would change meaning.
    AObjet.Poser(ANom, TJSONValeur::Entier(AValeur));
}

// Serves both the stand-alone resolver and the one nested in the automatic placement, so a field
// added here appears in both.
TJSONValeur EcrireResoluteur(const TOptionResoluteur &O) {
    TJSONValeur o = J::CreerObjet();
    J::SetBoolean(o, u"Actif"_s, O.Actif);
    J::SetBoolean(o, u"DeplacerCoursFixes"_s, O.DeplacerCoursFixes);
    J::SetBoolean(o, u"HeuristiquePlaces"_s, O.HeuristiquePlaces);
    J::SetBoolean(o, u"HeuristiqueIndirectsDuJour"_s, O.HeuristiqueIndirectsDuJour);
    J::SetBoolean(o, u"UrgencesExactes"_s, O.UrgencesExactes);
    // t refers to the array held by o. It is filled before other keys are added, so nothing
    // depends on that reference staying valid afterwards.
    TJSONValeur &t = J::CreerTableau(o, u"MaxDeposes"_s);
    for (int32_t v : O.MaxDeposes) J::AddElement(t, TJSONValeur::Entier(v));
    SetCardinal(o, u"ProfondeurLimite"_s, O.ProfondeurLimite);
    SetCardinal(o, u"LargeurDepuis"_s, O.LargeurDepuis);
    J::SetBoolean(o, u"AccumulerDeposes"_s, O.AccumulerDeposes);
    J::SetBoolean(o, u"ProfondeurIncrementale"_s, O.ProfondeurIncrementale);
    SetCardinal(o, u"Timeout"_s, O.Timeout);
    J::SetBoolean(o, u"SauveBases"_s, O.SauveBases);
    J::SetBoolean(o, u"SauveStats"_s, O.SauveStats);
    J::SetBoolean(o, u"SauveGraphes"_s, O.SauveGraphes);
    J::SetString(o, u"RepertoireSortie"_s, O.RepertoireSortie);
    return o;
}

TJSONValeur EcrirePreTraitement(const TOptionPreTraitement &O) {
    TJSONValeur o = J::CreerObjet();
    J::SetBoolean(o, u"Actif"_s, O.Actif);
    // The enumeration is stored as its number, so reordering its members would change the meaning
    // of files already written. Extraction below follows the same rule.
    J::SetInteger(o, u"Depose"_s, O.Depose);
    J::SetBoolean(o, u"NonVerrouilles"_s, O.NonVerrouilles);
    J::SetBoolean(o, u"VerrousRouges"_s, O.VerrousRouges);
    J::SetInteger(o, u"Extraction"_s, O.Extraction);
    // A signed field, hence SetInteger here and Nombre<int32_t> on reading, where the unsigned
    // fields use SetCardinal and uint32_t.
    J::SetInteger(o, u"MaxNbPlaces"_s, O.MaxNbPlaces);
    J::SetBoolean(o, u"SauveBases"_s, O.SauveBases);
    J::SetBoolean(o, u"SauveStats"_s, O.SauveStats);
    J::SetString(o, u"RepertoireSortie"_s, O.RepertoireSortie);
    return o;
}

TJSONValeur EcrirePlacementAuto(const TOptionPlacementAuto &O) {
    TJSONValeur o = J::CreerObjet();
    J::SetBoolean(o, u"Actif"_s, O.Actif);
    J::SetBoolean(o, u"RegrouperCoursQuinzaine"_s, O.RegrouperCoursQuinzaine);
    J::SetBoolean(o, u"LaisserTrousDemiHeure"_s, O.LaisserTrousDemiHeure);
    J::SetBoolean(o, u"RegrouperAutourDemiPension"_s, O.RegrouperAutourDemiPension);
    J::SetBoolean(o, u"RepartirCoursQuinzaineMemeMatiere"_s, O.RepartirCoursQuinzaineMemeMatiere);
    J::SetBoolean(o, u"MaxHMat_Q"_s, O.MaxHMat_Q);
    J::SetBoolean(o, u"MaxHRess_Q"_s, O.MaxHRess_Q);
    J::SetBoolean(o, u"CompterTrousAutourDPClasse"_s, O.CompterTrousAutourDPClasse);
    J::SetBoolean(o, u"CompterTrousAutourDPProf"_s, O.CompterTrousAutourDPProf);
    J::SetBoolean(o, u"IncompatibiliteMatiere2Jours"_s, O.IncompatibiliteMatiere2Jours);
    // Written even when the nested resolver is inactive, so its settings survive being saved and
    // read again.
    J::AjouterObjet(o, KResoluteurIntegre, EcrireResoluteur(O.OptionResoluteurIntegre));
    J::SetBoolean(o, u"SauveBases"_s, O.SauveBases);
    J::SetBoolean(o, u"SauveStats"_s, O.SauveStats);
    J::SetString(o, u"RepertoireSortie"_s, O.RepertoireSortie);
    return o;
}

// --- reading ---

class TLecteur {
public:
    // The log is kept as a bare pointer and written to without a null test, so it must be non-null
    // and outlive the reader.
    explicit TLecteur(TLogger *AErrorLog) : FErrorLog(AErrorLog) {}

    // An absent number gives 0 without a message, and the caller assigns that 0 over any default
    // of the options structure. A number that is present but too large or too small goes through
    // Borner.
    template <class T> T Nombre(const TJSONValeur &AObjet, const QString &ANom) {
        const std::optional<int64_t> v = J::GetEntier(AObjet, ANom);
        if (!v) return 0;
        return Borner<T>(*v, ANom);
    }
    // Expects members numbered without gaps from 0 to ADernier. If ADernier is 2, then 2 is kept
    // while 3 and -1 are logged and become 0. Unlike Borner it does not take the nearest bound,
    // which would select an unrelated choice.
    template <class E> E Enumeration(const TJSONValeur &AObjet, const QString &ANom, E ADernier) {
        const std::optional<int64_t> v = J::GetEntier(AObjet, ANom);
        if (!v) return E(0);
        if (*v < 0 || *v > int64_t(ADernier)) {
            FErrorLog->adln(u"Valeur hors limites de %1 : %2, remplacée par 0"_s.arg(ANom).arg(*v));
            return E(0);
        }
        return E(*v);
    }
    QList<int32_t> Entiers(const TJSONValeur &AObjet, const QString &ANom) {
        QList<int32_t> r;
        const TJSONValeur *t = J::GetTableau(AObjet, ANom);
        if (!t) return r;
        for (const TJSONValeur &e : t->Elements()) {
            // Elements that are not integers are dropped without a message and do not count
            // towards the limit.
            if (!e.EstEntier()) continue;
            // Tested before appending, so exactly 64 integers pass silently; the message and the
            // stop come with the 65th.
            if (r.size() == MaxEntreesMaxDeposes) {
                FErrorLog->adln(
                    u"%1 : seules les %2 premières valeurs sont gardées"_s.arg(ANom).arg(
                        MaxEntreesMaxDeposes));
                break;
            }
            // Clamped one by one: 3000000000 is kept in the list as 2147483647, so later entries
            // keep their position.
            r.append(Borner<int32_t>(e.ValeurEntier(), ANom));
        }
        return r;
    }

    // Used for a resolver entry of the list and for the one nested in an automatic placement; it
    // mirrors EcrireResoluteur field by field.
    TOptionResoluteur Resoluteur(const TJSONValeur &AObjet) {
        TOptionResoluteur o;
        o.Actif = J::GetBoolean(AObjet, u"Actif"_s);
        o.DeplacerCoursFixes = J::GetBoolean(AObjet, u"DeplacerCoursFixes"_s);
        o.HeuristiquePlaces = J::GetBoolean(AObjet, u"HeuristiquePlaces"_s);
        o.HeuristiqueIndirectsDuJour = J::GetBoolean(AObjet, u"HeuristiqueIndirectsDuJour"_s);
        o.UrgencesExactes = J::GetBoolean(AObjet, u"UrgencesExactes"_s);
        o.MaxDeposes = Entiers(AObjet, u"MaxDeposes"_s);
        o.ProfondeurLimite = Nombre<uint32_t>(AObjet, u"ProfondeurLimite"_s);
        o.LargeurDepuis = Nombre<uint32_t>(AObjet, u"LargeurDepuis"_s);
        o.AccumulerDeposes = J::GetBoolean(AObjet, u"AccumulerDeposes"_s);
        o.ProfondeurIncrementale = J::GetBoolean(AObjet, u"ProfondeurIncrementale"_s);
        o.Timeout = Nombre<uint32_t>(AObjet, u"Timeout"_s);
        o.SauveBases = J::GetBoolean(AObjet, u"SauveBases"_s);
        o.SauveStats = J::GetBoolean(AObjet, u"SauveStats"_s);
        o.SauveGraphes = J::GetBoolean(AObjet, u"SauveGraphes"_s);
        o.RepertoireSortie = J::GetString(AObjet, u"RepertoireSortie"_s);
        return o;
    }
    TOptionPreTraitement PreTraitement(const TJSONValeur &AObjet) {
        TOptionPreTraitement o;
        o.Actif = J::GetBoolean(AObjet, u"Actif"_s);
        // odPartiel, like oeNbPlaces for Extraction, must be the highest member of its
        // enumeration. A member added after it would be read back as 0 until this bound is
        // changed.
        o.Depose = Enumeration(AObjet, u"Depose"_s, odPartiel);
        o.NonVerrouilles = J::GetBoolean(AObjet, u"NonVerrouilles"_s);
        o.VerrousRouges = J::GetBoolean(AObjet, u"VerrousRouges"_s);
        o.SauveBases = J::GetBoolean(AObjet, u"SauveBases"_s);
        o.RepertoireSortie = J::GetString(AObjet, u"RepertoireSortie"_s);
        o.Extraction = Enumeration(AObjet, u"Extraction"_s, oeNbPlaces);
        o.MaxNbPlaces = Nombre<int32_t>(AObjet, u"MaxNbPlaces"_s);
        o.SauveStats = J::GetBoolean(AObjet, u"SauveStats"_s);
        return o;
    }
    TOptionPlacementAuto PlacementAuto(const TJSONValeur &AObjet) {
        TOptionPlacementAuto o;
        o.Actif = J::GetBoolean(AObjet, u"Actif"_s);
        o.RegrouperCoursQuinzaine = J::GetBoolean(AObjet, u"RegrouperCoursQuinzaine"_s);
        o.LaisserTrousDemiHeure = J::GetBoolean(AObjet, u"LaisserTrousDemiHeure"_s);
        o.RegrouperAutourDemiPension = J::GetBoolean(AObjet, u"RegrouperAutourDemiPension"_s);
        o.RepartirCoursQuinzaineMemeMatiere =
            J::GetBoolean(AObjet, u"RepartirCoursQuinzaineMemeMatiere"_s);
        o.MaxHMat_Q = J::GetBoolean(AObjet, u"MaxHMat_Q"_s);
        o.MaxHRess_Q = J::GetBoolean(AObjet, u"MaxHRess_Q"_s);
        o.CompterTrousAutourDPClasse = J::GetBoolean(AObjet, u"CompterTrousAutourDPClasse"_s);
        o.CompterTrousAutourDPProf = J::GetBoolean(AObjet, u"CompterTrousAutourDPProf"_s);
        o.IncompatibiliteMatiere2Jours = J::GetBoolean(AObjet, u"IncompatibiliteMatiere2Jours"_s);
        // Without the nested object the resolver options keep the defaults of their structure,
        // whereas an object that is present but lacks a number gives 0 for it.
        if (const TJSONValeur *i = J::GetObjet(AObjet, KResoluteurIntegre))
            o.OptionResoluteurIntegre = Resoluteur(*i);
        o.SauveBases = J::GetBoolean(AObjet, u"SauveBases"_s);
        o.SauveStats = J::GetBoolean(AObjet, u"SauveStats"_s);
        o.RepertoireSortie = J::GetString(AObjet, u"RepertoireSortie"_s);
        return o;
    }

private:
    // Compares in 64 bits, so the limits of T must fit in int64_t, as those of int32_t and
    // uint32_t do. For uint32_t, -5 becomes 0 and 4294967296 becomes 4294967295, each with a
    // message; a value within range is returned silently.
    template <class T> T Borner(int64_t AValeur, const QString &ANom) {
        const int64_t b = std::clamp<int64_t>(AValeur, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max());
        if (b != AValeur)
            FErrorLog->adln(
                u"Valeur hors limites de %1 : %2, ramenée à %3"_s.arg(ANom).arg(AValeur).arg(b));
        return T(b);
    }

    TLogger *FErrorLog;
};

} // namespace

// Entries follow the order of the batch, which reading restores by appending them in the same
// order.
QString TBatchConfigToJSON::ConvertToJSONString(const TBatchTraitement &ABatch) {
    TJSONValeur racine = J::CreerObjet();
    TJSONValeur &liste = J::CreerTableau(racine, KRacine);
    for (const auto &t : ABatch.Traitements()) {
        TJSONValeur element = J::CreerObjet();
        // The tests are on the base classes, so a derived treatment is written as its base kind
        // and comes back as a plain base object holding the same options.
        if (const auto *p = dynamic_cast<const TPreTraitementBase *>(t.get()))
            J::AjouterObjet(element, KPreTraitement, EcrirePreTraitement(p->FOptions));
        else if (const auto *a = dynamic_cast<const TPlacementAutoBase *>(t.get()))
            J::AjouterObjet(element, KPlacementAuto, EcrirePlacementAuto(a->FOptions));
        else if (const auto *r = dynamic_cast<const TResoluteurBase *>(t.get()))
            J::AjouterObjet(element, KResoluteur, EcrireResoluteur(r->FOptions));
        else
            continue;
        // Reached only for the three known kinds; the continue above leaves other treatments out
        // of the text, without even an empty entry.
        J::AddElement(liste, std::move(element));
    }
    return J::ToStr(racine);
}

// Returns a batch in every case, not a null pointer. Text that does not parse, a root that is not
// an object and a missing list all give an empty batch with nothing logged here, so a caller has
// to check for treatments itself.
std::unique_ptr<TBatchTraitement>
TJSONToBatchConfig::CreerBatchTraitement(const QString &ATexte, IProgressionBatch *AProgression,
                                         TLogger *AMessageLog, TLogger *AErrorLog) {
    auto batch = std::make_unique<TBatchTraitement>(AProgression, AMessageLog, AErrorLog);
    const std::optional<TJSONValeur> document = J::Parse(ATexte);
    if (!document || !document->EstObjet()) return batch;
    const TJSONValeur *liste = J::GetTableau(*document, KRacine);
    if (!liste) return batch;
    TLecteur lecteur(AErrorLog);
    for (qsizetype i = 0; i < liste->Elements().size(); ++i) {
        const TJSONValeur *element = J::GetItemsObject(*liste, i);
        // An element that is not an object is skipped and the rest of the list is still read.
        if (!element) continue;
        // The keys are tried in turn, so an element holding several yields just one treatment:
        // pre-treatment first, then automatic placement, then resolver. An element with none of
        // them adds nothing.
        if (const TJSONValeur *o = J::GetObjet(*element, KPreTraitement)) {
            auto t = std::make_unique<TPreTraitementBase>(AMessageLog, AErrorLog);
            t->FOptions = lecteur.PreTraitement(*o);
            // The options are set beforehand because the move hands the treatment to the batch and
            // leaves t empty.
            batch->AppendTraitement(std::move(t));
        } else if (const TJSONValeur *o = J::GetObjet(*element, KPlacementAuto)) {
            auto t = std::make_unique<TPlacementAutoBase>(AMessageLog, AErrorLog);
            t->FOptions = lecteur.PlacementAuto(*o);
            batch->AppendTraitement(std::move(t));
        } else if (const TJSONValeur *o = J::GetObjet(*element, KResoluteur)) {
            auto t = std::make_unique<TResoluteurBase>(AMessageLog, AErrorLog);
            t->FOptions = lecteur.Resoluteur(*o);
            batch->AppendTraitement(std::move(t));
        }
    }
    return batch;
}
