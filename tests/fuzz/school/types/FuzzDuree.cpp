// Durations typed or imported in a base's notations: hours and minutes, hundredths of an
// hour, sequences, and the debug form.
//
// Input: one control byte choosing the notation, one byte the length of a sequence in
// minutes, then the text.

#include "core/CibleFuzz.h"

#include "school/School.h"
#include "school/types/FormateurDuree.h"
#include "school/types/OutilDuree.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

struct TNotation {
    QString (*Ecrire)(IOutilDuree *AOutil, TypeDuree ADuree);
    TPtr<TErreurChaineEnDuree> (*Lire)(IOutilDuree *AOutil, const QString &ATexte,
                                       TypeDuree &ADuree);
};

const TFormateurDureePourDebogage Debogage;

const TNotation Notations[] = {
    {[](IOutilDuree *o, TypeDuree d) { return o->DureeEnChaineHeuresMinutes(d); },
     [](IOutilDuree *o, const QString &t, TypeDuree &d) {
         return o->TryChaineEnDureeHeuresMinutes(t, d);
     }},
    {[](IOutilDuree *o, TypeDuree d) { return o->DureeEnChaineHeuresCentiemes(d); },
     [](IOutilDuree *o, const QString &t, TypeDuree &d) {
         return o->TryChaineEnDureeHeuresCentiemes(t, d);
     }},
    {[](IOutilDuree *o, TypeDuree d) { return o->DureeEnChaineSequences(d); },
     [](IOutilDuree *o, const QString &t, TypeDuree &d) {
         return o->TryChaineEnDureeSequences(t, d);
     }},
    {[](IOutilDuree *o, TypeDuree d) { return o->DureeEnChaine(d); },
     [](IOutilDuree *o, const QString &t, TypeDuree &d) { return o->TryChaineEnDuree(t, d); }},
    {[](IOutilDuree *o, TypeDuree d) { return o->DureeEnChaineSansSequences(d); },
     [](IOutilDuree *o, const QString &t, TypeDuree &d) {
         return o->TryChaineEnDureeSansSequences(t, d);
     }},
    {[](IOutilDuree *, TypeDuree d) { return Debogage.DureeEnChaine(d); },
     [](IOutilDuree *, const QString &t, TypeDuree &d) { return Debogage.TryChaineEnDuree(t, d); }},
};

TPtr<IOutilDuree> Outil(uint8_t AControle, uint8_t ASequence) {
    static const TPtr<TOutilDuree> outil = Creer<TOutilDuree>();
    outil->SetDureeSequence(ASequence);
    outil->SetFormat(TypeFormatDureeEnChaine((AControle >> 4) % 3));
    return TPtr<IOutilDuree>(outil.get());
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.size() < 2) return;
    const auto controle = uint8_t(AOctets[0]);
    const TNotation &n = Notations[(controle & 0xF) % std::size(Notations)];
    const TPtr<IOutilDuree> outil = Outil(controle, uint8_t(AOctets[1]));
    TypeDuree lue;
    if (n.Lire(outil.get(), QString::fromUtf8(AOctets.mid(2)), lue)) return;
    // Past a million days (far beyond any duration a base holds) a double no longer carries
    // the hundredths the texts show, so the round trip is not asked of such values.
    if (std::fabs(lue.Valeur) > 1e6) return;
    const QString ecrite = n.Ecrire(outil.get(), lue);
    // The undefined duration and the infinities are written as nothing.
    if (ecrite.isEmpty()) return;
    TypeDuree relue;
    const TPtr<TErreurChaineEnDuree> erreur = n.Lire(outil.get(), ecrite, relue);
    if (erreur)
        EchecFuzz("la durée écrite se relit", erreur->GetMessage().toUtf8(), ecrite.toUtf8());
    // The debug notation shows its milliseconds through single precision, for people to
    // read: it reads back, but its second writing may differ in the last unit.
    if (&n == &Notations[std::size(Notations) - 1]) return;
    VerifierEgaux("durée écrite, relue, écrite", ecrite, n.Ecrire(outil.get(), relue));
}

QList<QByteArray> Graines() {
    const double durees[] = {0,
                             1.0 / 1440,
                             1.5 / 24,
                             -2.0 / 24,
                             100,
                             1.0 / 86400,
                             25.0 / 24,
                             1e-13,
                             DureeIndefinie.Valeur,
                             std::numeric_limits<double>::infinity()};
    QList<QByteArray> graines;
    for (uint8_t c = 0; c < std::size(Notations); ++c)
        for (const uint8_t sequence : {uint8_t(0), uint8_t(55)}) {
            const TPtr<IOutilDuree> outil = Outil(c, sequence);
            for (const double d : durees)
                graines.append(QByteArray(1, char(c)) + char(sequence) +
                               Notations[c].Ecrire(outil.get(), TypeDuree{d}).toUtf8());
        }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, InitialiserSchool};
