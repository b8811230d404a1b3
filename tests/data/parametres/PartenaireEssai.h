/*
 * Records the changes a settings block reports, so that a test can compare them as text or replay
 * them. Attacher hands the partner to a block; each notification then becomes one readable line in
 * FChangements and one entry in FHistorique, which keeps the number and parameters that a replay
 * needs. FNom is the only state that passes through the streams.
 */
#pragma once

// A stored-form partner that keeps what it is told, in place of the stored form.

#include "data/parametres/ParametresBase.h"
#include "data/parametres/PersistanceParametresBase.h"

#include "core/serialisation/Formateur.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The text of a parameter: "name=value".
inline QString TexteParametre(const TCustomParametre &AParametre) {
    // The dynamic type picks the format. A kind that matches no branch leaves the value empty,
    // giving just "name=".
    QString valeur;
    if (const auto *p = dynamic_cast<const TParametreCardinal *>(&AParametre))
        valeur = QString::number(p->Valeur());
    else if (const auto *p = dynamic_cast<const TParametreInteger *>(&AParametre))
        valeur = QString::number(p->Valeur());
    else if (const auto *p = dynamic_cast<const TParametreBooleen *>(&AParametre))
        valeur = QLatin1StringView(p->Valeur() ? "vrai" : "faux");
    else if (const auto *p = dynamic_cast<const TParametreDouble *>(&AParametre))
        valeur = QString::number(p->Valeur(), 'g', 15);
    else if (const auto *p = dynamic_cast<const TParametreDateTime *>(&AParametre))
        valeur = QStringLiteral("date ") + QString::number(p->Valeur(), 'g', 15);
    else if (const auto *p = dynamic_cast<const TParametreString *>(&AParametre))
        valeur = u'"' + p->Valeur() + u'"';
    else if (const auto *p = dynamic_cast<const TParametreInt64 *>(&AParametre))
        valeur = QString::number(p->Valeur());
    else if (const auto *p = dynamic_cast<const TParametreBytes *>(&AParametre))
        valeur = QString::fromLatin1(p->Valeur().toHex());
    // A cardinal 4 gives PlacesParSequence=4, a boolean gives JoursOuvres=vrai, and a string is
    // quoted, so an empty label shows as Libelle="". Dates carry the word "date", which sets them
    // apart from plain doubles.
    return AParametre.Nom() + u'=' + valeur;
}

class TPartenaireEssai : public TObjetInterfacable,
                         public IPersistanceParametresBase,
                         public IEnAttendantPassageDeTousLesParametresSousCrc {
    TAV_INTERFACES(TPartenaireEssai, TObjetInterfacable, IPersistanceParametresBase,
                   IEnAttendantPassageDeTousLesParametresSousCrc)
public:
    explicit TPartenaireEssai(const QString &ANom = QStringLiteral("ESSAI"))
        : TObjetInterfacable(true), FNom(ANom) {}

    // Attaches itself to the block, as the stored form does.
    void Attacher(TParametresBase &ABloc) {
        // The block receives this very object, seen as its persistence interface, so what it
        // reports lands in the lists below.
        ABloc.SetPersistance(TPtr<IPersistanceParametresBase>(this));
    }

    // One line per change: "number: parameters | high bound".
    void NotifierModificationParametre(uint32_t ANumeroSetter,
                                       std::span<const TPtr<TCustomParametre>> AParametres,
                                       int32_t AIndiceMax, bool AFlag) override {
        // Setter number 0 with one parameter, a high bound of 0 and the flag off gives "0:
        // PlacesParSequence=4 | 0"; the flag on adds " vrai" at the end.
        QStringList p;
        for (const auto &parametre : AParametres) p << TexteParametre(*parametre);
        FChangements << QStringLiteral("%1: %2 | %3%4")
                            .arg(ANumeroSetter)
                            .arg(p.join(QStringLiteral(", ")))
                            .arg(AIndiceMax)
                            .arg(QLatin1StringView(AFlag ? " vrai" : ""));
        // The span is only a view, so its pointers are copied out before the call returns.
        // FDerniers is replaced each time, while FHistorique grows.
        FDerniers.assign(AParametres.begin(), AParametres.end());
        FHistorique.emplace_back(ANumeroSetter, FDerniers);
    }
    // Only answers the question; NotifierModificationParametre does not look at the flag and
    // records whatever reaches it.
    bool NotificationsSuspendues() override { return FSuspendues; }
    QString NomFichierBase() override { return QString(); }

    // Reads and writes use the matching helpers on the same FNom, so reading replaces the name
    // given at construction.
    void LireParametresBase(IFormatter *AFormateur) override {
        LireNomParametresBase(AFormateur, FNom);
    }
    void EcrireParametresBase(IFormatter *AFormateur) override {
        EcrireNomParametresBase(AFormateur, FNom);
    }

    QString FNom;
    // Public so that a test can switch it between two changes.
    bool FSuspendues = false;
    QStringList FChangements;
    // The parameters of the last change.
    std::vector<TPtr<TCustomParametre>> FDerniers;
    // Every change: its number and its parameters.
    std::vector<std::pair<uint32_t, std::vector<TPtr<TCustomParametre>>>> FHistorique;
};
