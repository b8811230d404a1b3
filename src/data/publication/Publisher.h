#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/Methode.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

class TPublisher;

// The path of an event: a list of segments, the first naming the channel. A subscriber
// of a path receives every event published on that path or below it, with the whole path.
//
// A path keeps its segments joined into the key the subscriptions and switch-offs are kept
// under, with where each segment ends: the key is built once, with the path, and a copy of
// the path shares it. Looking a path and its ancestors up then costs no string work.
class TCheminEvenement {
public:
    TCheminEvenement() = default;
    explicit TCheminEvenement(const QStringList &ASegments);
    explicit TCheminEvenement(const QString &ASegment) { Ajouter(ASegment); }

    QStringList Segments() const;
    qsizetype NombreSegments() const { return FFins.size(); }
    // A view into the key: valid while this path lives unchanged.
    QStringView Segment(qsizetype AIndice) const {
        const qsizetype debut = AIndice == 0 ? 0 : FFins[AIndice - 1] + 1;
        return QStringView(FCle).mid(debut, FFins[AIndice] - debut);
    }
    bool EstVide() const { return FFins.isEmpty(); }
    // The path with one more segment.
    TCheminEvenement Plus(QStringView ASegment) const;
    // The path with one more segment, a number written in decimal.
    TCheminEvenement PlusNombre(uint32_t ANombre) const;
    // Appends a segment to this path.
    TCheminEvenement &Ajouter(QStringView ASegment);
    TCheminEvenement &AjouterNombre(uint32_t ANombre);
    // Room for keys of ALongueur characters: a path built segment by segment allocates once.
    void Reserver(qsizetype ALongueur) { FCle.reserve(ALongueur); }
    // The first ANombre segments.
    TCheminEvenement Debut(qsizetype ANombre) const;
    // True when this path is AAutre or one of its ancestors.
    bool Contient(const TCheminEvenement &AAutre) const;
    // The key the subscriptions are kept under: the segments joined by U+001F (which no
    // segment holds).
    const QString &Cle() const { return FCle; }
    // The key of the first ANombre segments, a view into Cle() (no copy): valid while this
    // path lives unchanged.
    QString CleDebut(qsizetype ANombre) const {
        return QString::fromRawData(FCle.constData(), LongueurCleDebut(ANombre));
    }
    qsizetype LongueurCleDebut(qsizetype ANombre) const {
        return ANombre == 0 ? 0 : FFins[ANombre - 1];
    }

    friend bool operator==(const TCheminEvenement &X, const TCheminEvenement &Y) {
        return X.FFins == Y.FFins && X.FCle == Y.FCle;
    }

private:
    QString FCle;
    // The end of each segment in FCle; a short path keeps them in place.
    QVarLengthArray<qsizetype, 5> FFins;
};

// What a subscriber of a path receives: the publisher, the whole path of the event, and
// the publisher's argument (borrowed for the call; nil when there is none).
using TypeNotification = void(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                              const void *AArgument);
using TypeCallbackNotification = TMethode<TypeNotification>;

// Publish and subscribe by event path. Deliveries go through multi-cast invokers: in
// subscription order, the first exception of a subscriber stops that delivery and reaches
// the publisher.
class TPublisher : public TObjetInterfacable {
    TAV_CLASSE(TPublisher, TObjetInterfacable)
public:
    TPublisher();
    void Destroy() override;

    // Once per path and callback: true when newly added. AOptions is kept for the callers
    // that pass one; no option is defined.
    bool Abonner(const TCheminEvenement &AEvenement, const TypeCallbackNotification &ACallback,
                 uint32_t AOptions = 0);
    // True when it was there.
    bool Desabonner(const TCheminEvenement &AEvenement, const TypeCallbackNotification &ACallback);
    // Every change event of the base: every publication and every table notice.
    bool AbonnerATout(const TypeCallbackNotification &ACallback);
    bool Desabonner(const TypeCallbackNotification &ACallback);

    // Delivers to the subscribers of the path, then of each of its ancestors (nearest first),
    // then to those of every event; nothing when the path or an ancestor is switched off.
    void Notifier(const TCheminEvenement &AEvenement, const void *AArgument = nullptr);
    // The same with an argument handed over: a publication held back keeps it alive until
    // it is delivered.
    void Notifier(const TCheminEvenement &AEvenement, const std::shared_ptr<const void> &AArgument);

    // Counted per path: each switch-off needs its switch-on. A switched-off path and
    // everything below it are not delivered (and not replayed later).
    void ActivationEvenement(const TCheminEvenement &AEvenement, bool AActiver);
    bool EvenementActif(const TCheminEvenement &AEvenement) const;

    // The subscribers of exactly that path.
    int32_t NombreAbonnes(const TCheminEvenement &AEvenement) const;
    // Whether a delivery of the path now would reach some subscriber (of the path, of an
    // ancestor, or of every event).
    bool AAbonnesPour(const TCheminEvenement &AEvenement) const;
    bool AAbonnesATout() const { return FTout && FTout->NombreAbonnes() > 0; }

protected:
    // Called for a publication that reaches no subscriber because its path is switched off.
    virtual void SurEvenementDesactive(const TCheminEvenement &AEvenement);
    // True when the publication is held back (not delivered now). APossede: the argument
    // when it was handed over, empty when it is only borrowed.
    virtual bool Retenir(const TCheminEvenement &AEvenement,
                         const std::shared_ptr<const void> &APossede);
    // The delivery itself, without the hold-back test; ATout: also to the every-event
    // subscribers (the publisher's own signals go only to their path).
    void Diffuser(const TCheminEvenement &AEvenement, const void *AArgument, bool ATout);
    // The every-event subscribers alone.
    void DiffuserATout(const TCheminEvenement &AEvenement, const void *AArgument);

private:
    void Publier(const TCheminEvenement &AEvenement, const void *AArgument,
                 const std::shared_ptr<const void> &APossede);
    using TInvocateur = TPtr<IInvocateurMultiple<TypeCallbackNotification>>;
    static TInvocateur NouvelInvocateur();
    // Diffuser from the first depth that has subscribers (AProfondeur, its list APremiers)
    // on: out of line, so that a delivery that reaches nobody does not set up the path's copy.
    void DiffuserDepuis(const TCheminEvenement &AEvenement, const void *AArgument,
                        qsizetype AProfondeur, const TInvocateur &APremiers);

    // How many keys of each number of segments a hash holds, and which key lengths (modulo
    // 64) were seen at that depth since it was last empty: a publication looks up only the
    // ancestors whose depth and length some key has (most paths are deeper than what is
    // subscribed or switched off, and a key of another length cannot be equal). The empty
    // path counts as one segment, since its key is the one of a path of one empty segment;
    // paths from the last depth on share its count.
    class TProfondeurs {
    public:
        static qsizetype De(const TCheminEvenement &AEvenement) {
            return std::clamp<qsizetype>(AEvenement.NombreSegments(), 1, cDerniere);
        }
        void Ajouter(const TCheminEvenement &AEvenement) {
            const qsizetype p = De(AEvenement);
            ++FNombres[p];
            FLongueurs[p] |= Bit(AEvenement.Cle().size());
        }
        // A length stays marked until its depth is empty: a mark too many costs one lookup.
        void Retirer(const TCheminEvenement &AEvenement) {
            const qsizetype p = De(AEvenement);
            if (--FNombres[p] == 0) FLongueurs[p] = 0;
        }
        bool Presente(const TCheminEvenement &AEvenement, qsizetype AProfondeur) const {
            const qsizetype p = std::min<qsizetype>(AProfondeur, cDerniere);
            return FNombres[p] > 0 &&
                   (FLongueurs[p] & Bit(AEvenement.LongueurCleDebut(AProfondeur))) != 0;
        }
        void Vider() {
            FNombres.fill(0);
            FLongueurs.fill(0);
        }

    private:
        static uint64_t Bit(qsizetype ALongueur) { return uint64_t(1) << (ALongueur & 63); }
        static constexpr qsizetype cDerniere = 15;
        std::array<int32_t, cDerniere + 1> FNombres{};
        std::array<uint64_t, cDerniere + 1> FLongueurs{};
    };

    QHash<QString, TInvocateur> FAbonnes;
    TProfondeurs FProfondeursAbonnes;
    TInvocateur FTout;
    // The switch-offs: the first few in place, the rest by key in the hash. A bracket switches
    // off a handful of paths and back on at once, and a key in place is found by its shared
    // text (a path's copies share it) without hashing it; the hash keeps large operations
    // from a linear scan. A key is in one store only; an entry in place never counts 0.
    struct TDesactivation {
        QString Cle;
        int32_t Compte = 0;
    };
    static constexpr qsizetype cDesactivationsEnPlace = 8;
    // The entry in place with that key, nil when none.
    TDesactivation *DesactivationEnPlace(const QString &ACle);
    QVarLengthArray<TDesactivation, cDesactivationsEnPlace> FDesactivationsEnPlace;
    QHash<QString, int32_t> FDesactivations;
    TProfondeurs FProfondeursDesactivations;
};
