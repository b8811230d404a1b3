#pragma once

// The question asked when a base seems to be held by another program: open it in
// consultation? The texts are built here; the box that shows them (and shortens the path to
// its width) belongs to the window layer, which installs it.

#include <QString>

#include <cstdint>
#include <functional>

struct TTextesConfirmationModeOuverture {
    QString Titre;
    QString Chemin; // full, as the box shortens it
    QString Poste;  // empty when nobody is named
    QString Date, Heure;
    QString Question;
    // Each line indented by three spaces; the path as the box shows it.
    QString Corps(const QString &ACheminAffiche) const;
    // The unformatted base line, which the box measures against its width.
    static QString LigneBaseNonFormatee();
    static QString Retrait() { return QStringLiteral("   "); }
};

// The texts for the base file ACheminComplet held by the computer ANomPoste; the date and
// time are the file's last change, links followed.
TTextesConfirmationModeOuverture TextesConfirmationModeOuverture(const QString &ACheminComplet,
                                                                 const QString &ANomPoste);

// Shows the question and answers its modal result (6: yes).
using TBoiteConfirmationModeOuverture =
    std::function<int32_t(const TTextesConfirmationModeOuverture &)>;
// The window layer's box; an empty one uninstalls it.
void InstallerBoiteConfirmationModeOuverture(TBoiteConfirmationModeOuverture ABoite);

// The installed box's answer. Without a box nobody can answer: no (7), so nothing opens.
int32_t ConfirmerOuvertureEnConsultation(const QString &ACheminComplet, const QString &ANomPoste);
