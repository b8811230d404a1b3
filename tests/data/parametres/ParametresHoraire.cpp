/*
 * Stores timetable settings and keeps two values derived from them. A stored setter passes the new
 * value to Affecter and stops when that returns false; otherwise it recomputes the derived values
 * if it feeds them, then notifies with its setter number and named parameters.
 * AppliquerModification runs the other way, from a number and a dictionary back to the same
 * setter. The stream methods bypass the setters and assign fields directly, so loading recomputes
 * explicitly, while a snapshot carries the derived values itself.
 */
#include "data/parametres/ParametresHoraire.h"

#include "core/serialisation/Formateur.h"

void _TParametresHoraire::SetPlacesParSequence(const uint32_t &APlacesParSequence) {
    if (!Affecter(FPlacesParSequence, APlacesParSequence)) return;
    // Recomputing comes before the notification, so whoever is told already finds GetPlacesParJour
    // up to date.
    RecalculerParametres();
    NotifierSetter(cSetPlacesParSequence,
                   ParametreValeur<TParametreCardinal>(QStringLiteral("PlacesParSequence"),
                                                       APlacesParSequence));
}

void _TParametresHoraire::SetSequencesParJour(const uint32_t &ASequencesParJour) {
    if (!Affecter(FSequencesParJour, ASequencesParJour)) return;
    RecalculerParametres();
    NotifierSetter(
        cSetSequencesParJour,
        ParametreValeur<TParametreCardinal>(QStringLiteral("SequencesParJour"), ASequencesParJour));
}

void _TParametresHoraire::SetDureeSequence(const double &ADureeSequence) {
    // No recomputation here: neither derived value depends on the duration.
    if (!Affecter(FDureeSequence, ADureeSequence)) return;
    NotifierSetter(cSetDureeSequence, ParametreValeur<TParametreDouble>(
                                          QStringLiteral("DureeSequence"), ADureeSequence));
}

void _TParametresHoraire::SetJoursOuvres(int32_t AIndiceJoursOuvres, const bool &AJoursOuvres) {
    // The index goes through IndiceVerifie before it reaches the array, which has NombreJours
    // entries, 0 to 6.
    if (!Affecter(FJoursOuvres[IndiceVerifie(AIndiceJoursOuvres, NombreJours)], AJoursOuvres))
        return;
    RecalculerParametres();
    // Two parameters are sent, the index and then the value, because the setter number alone does
    // not say which day changed.
    NotifierSetter(cSetJoursOuvres,
                   ParametreIndice(QStringLiteral("AIndiceJoursOuvres"),
                                   QStringLiteral("JoursOuvres"), AIndiceJoursOuvres),
                   ParametreValeur<TParametreBooleen>(QStringLiteral("JoursOuvres"), AJoursOuvres));
}

void _TParametresHoraire::SetMode(const TypeModeHoraire &AMode) {
    if (!Affecter(FMode, AMode)) return;
    NotifierSetter(cSetMode, ParametreValeur<TParametreInteger>(QStringLiteral("Mode"), AMode));
}

void _TParametresHoraire::SetLibelle(const QString &ALibelle) {
    if (!Affecter(FLibelle, ALibelle)) return;
    NotifierSetter(cSetLibelle,
                   ParametreValeur<TParametreString>(QStringLiteral("Libelle"), ALibelle));
    // Published last, with the address of the field, which by then holds the new label.
    PublierModification(TParametresHoraire::SuffixeLibelle(), &FLibelle);
}

void _TParametresHoraire::SetDateDebut(const double &ADateDebut) {
    if (!Affecter(FDateDebut, ADateDebut)) return;
    // The date is a double in memory but travels as TParametreDateTime, so the replay must read it
    // with GetDateTime and not GetDouble.
    NotifierSetter(cSetDateDebut,
                   ParametreValeur<TParametreDateTime>(QStringLiteral("DateDebut"), ADateDebut));
}

// The order and kinds here are the stream layout and must match LireChamps line for line. The
// seven day flags are written without a count, so changing NombreJours changes the layout.
void _TParametresHoraire::EcrireChamps(IFormatter *AFormateur) {
    AFormateur->WriteCardinal(FPlacesParSequence);
    AFormateur->WriteCardinal(FSequencesParJour);
    AFormateur->WriteDouble(FDureeSequence);
    for (const bool jour : FJoursOuvres) AFormateur->WriteBoolean(jour);
    AFormateur->WriteInteger(FMode);
    AFormateur->WriteString(FLibelle);
    AFormateur->WriteDateTime(FDateDebut);
}

// Assigns the fields without setters: nothing is notified and the derived values stay as they
// were. The caller decides how to bring them up to date.
void _TParametresHoraire::LireChamps(IFormatter *AFormateur) {
    FPlacesParSequence = AFormateur->ReadCardinal();
    FSequencesParJour = AFormateur->ReadCardinal();
    FDureeSequence = AFormateur->ReadDouble();
    for (bool &jour : FJoursOuvres) jour = AFormateur->ReadBoolean();
    FMode = TypeModeHoraire(AFormateur->ReadInteger());
    FLibelle = AFormateur->ReadString();
    FDateDebut = AFormateur->ReadDateTime();
}

// EcrireChamps leaves the derived values out of the stream, so they are rebuilt once all the
// fields are read.
void _TParametresHoraire::ChargerChamps(IFormatter *AFormateur) {
    LireChamps(AFormateur);
    RecalculerParametres();
}

void _TParametresHoraire::EcrireInstantane(IFormatter *AFormateur) {
    EcrireChamps(AFormateur);
    AFormateur->WriteCardinal(FPlacesParJour);
    AFormateur->WriteCardinal(FNombreJoursOuvres);
}

// The derived values are read back as written by EcrireInstantane, so RecalculerParametres is not
// called and FNombreRecalculs does not move.
void _TParametresHoraire::LireInstantane(IFormatter *AFormateur) {
    LireChamps(AFormateur);
    FPlacesParJour = AFormateur->ReadCardinal();
    FNombreJoursOuvres = AFormateur->ReadCardinal();
}

void _TParametresHoraire::AppliquerModification(uint32_t ANumeroSetter,
                                                const TDictionnaireParametres &AParametres) {
    // Each case looks its parameters up under the names its setter used when notifying; renaming
    // one side alone breaks the replay. Going through the setters means a replayed change
    // recomputes and notifies like a direct one.
    switch (ANumeroSetter) {
    case cSetPlacesParSequence:
        SetPlacesParSequence(
            AParametres.GetCardinal(NomParametre(QStringLiteral("PlacesParSequence"))));
        break;
    case cSetSequencesParJour:
        SetSequencesParJour(
            AParametres.GetCardinal(NomParametre(QStringLiteral("SequencesParJour"))));
        break;
    case cSetDureeSequence:
        SetDureeSequence(AParametres.GetDouble(NomParametre(QStringLiteral("DureeSequence"))));
        break;
    case cSetJoursOuvres:
        SetJoursOuvres(AParametres.GetInteger(NomParametreIndice(
                           QStringLiteral("AIndiceJoursOuvres"), QStringLiteral("JoursOuvres"))),
                       AParametres.GetBooleen(NomParametre(QStringLiteral("JoursOuvres"))));
        break;
    case cSetMode:
        SetMode(TypeModeHoraire(AParametres.GetInteger(NomParametre(QStringLiteral("Mode")))));
        break;
    case cSetLibelle:
        SetLibelle(AParametres.GetString(NomParametre(QStringLiteral("Libelle"))));
        break;
    case cSetDateDebut:
        SetDateDebut(AParametres.GetDateTime(NomParametre(QStringLiteral("DateDebut"))));
        break;
    // An unknown setter number is ignored.
    default: break;
    }
}

// The virtual RecalculerParametres can be reached from here because this class is the one that
// overrides it; the same calls in the base constructor would hit a pure virtual.
TParametresHoraire::TParametresHoraire() {
    // Monday to Friday.
    for (int32_t i = 0; i < 5; ++i) SetJoursOuvres(i, true);
}

// With 4 places per sequence, 10 sequences per day and Monday to Friday open, this gives 40 places
// per day and 5 working days. The product is a uint32_t and wraps beyond that range. It uses the
// derived setters, which do not call back into this method.
void TParametresHoraire::RecalculerParametres() {
    ++FNombreRecalculs;
    SetPlacesParJour(GetPlacesParSequence() * GetSequencesParJour());
    uint32_t jours = 0;
    for (int32_t i = 0; i < NombreJours; ++i) jours += GetJoursOuvres(i) ? 1 : 0;
    SetNombreJoursOuvres(jours);
}
