/*
 * Builds company texts from two sources: the name comes from the company row, the address, mail
 * and telephone from the contact row that it points to. Every contact text first turns the company
 * number into a contact number through Coordonnees, then asks the contact queries. StrNom combines
 * both sources when companies sharing a name have to be told apart.
 */
#include "queries/stages/RequetesVisuEntreprise.h"

#include "queries/base/TextesVisu.h"

using namespace Qt::StringLiterals;

uint32_t TRequetesVisuEntreprise::Coordonnees(uint32_t AEntreprise) const {
    const TypeEntreprise *e = FEntreprises.Get(AEntreprise);
    return e ? e->NumeroCoordonnees : 0;
}

QString TRequetesVisuEntreprise::StrNom(uint32_t AEntreprise, bool ADistinguer) const {
    const TypeEntreprise *e = FEntreprises.Get(AEntreprise);
    if (!e) return QString();
    QString r = e->RaisonSociale;
    // The search uses the bare name, before anything is appended, and a name borne by one company
    // stays as it is. With two companies named "Durand", address "3 rue Haute" and town "Lyon",
    // the result is "Durand - 3 rue Haute - Lyon"; without an address it is "Durand - Lyon".
    if (ADistinguer && FEntreprises.EntreprisesDeRaisonSociale(r, false).size() >= 2) {
        const QString adresse = ElaguerVisu(StrAdresse(AEntreprise, false));
        if (!adresse.isEmpty()) r += u" - "_s + adresse;
        const QString ville = StrVille(AEntreprise);
        if (!ville.isEmpty()) r += u" - "_s + ville;
    }
    return r;
}

QString TRequetesVisuEntreprise::StrAdresse(uint32_t AEntreprise, bool APlusieursLignes) const {
    if (!FEntreprises.Get(AEntreprise)) return QString();
    const uint32_t c = Coordonnees(AEntreprise);
    QString lignes[4] = {FCoordonnees.StrAdresse1(c), FCoordonnees.StrAdresse2(c),
                         FCoordonnees.StrAdresse3(c), FCoordonnees.StrAdresse4(c)};
    // Trimming comes before the line end is added, so a line made only of blanks counts as empty
    // and gets no CR LF.
    for (QString &l : lignes) {
        l = ElaguerVisu(l);
        if (APlusieursLignes && !l.isEmpty()) l += u"\r\n"_s;
    }
    // The four texts are passed in one call, so a "%1" inside an address is not replaced in turn.
    // Lines "A", "", "C", "" give "A", two blanks, "C" and a blank before the final trim.
    return ElaguerVisu(u"%1 %2 %3 %4"_s.arg(lignes[0], lignes[1], lignes[2], lignes[3]));
}

// This and the other single-field methods make no test for a missing company: the contact queries
// then receive 0 and decide the text.
QString TRequetesVisuEntreprise::StrAdresse1(uint32_t AEntreprise) const {
    return FCoordonnees.StrAdresse1(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrAdresse2(uint32_t AEntreprise) const {
    return FCoordonnees.StrAdresse2(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrAdresse3(uint32_t AEntreprise) const {
    return FCoordonnees.StrAdresse3(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrAdresse4(uint32_t AEntreprise) const {
    return FCoordonnees.StrAdresse4(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrCodePostal(uint32_t AEntreprise) const {
    return FCoordonnees.StrCodePostal(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrVille(uint32_t AEntreprise) const {
    return FCoordonnees.StrVille(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrPays(uint32_t AEntreprise) const {
    return FCoordonnees.StrPays(Coordonnees(AEntreprise));
}
QString TRequetesVisuEntreprise::StrEMail(uint32_t AEntreprise) const {
    return FCoordonnees.StrEMail(Coordonnees(AEntreprise));
}
QString
TRequetesVisuEntreprise::StrTelephonePortableSelonMode(uint32_t AEntreprise, int32_t AMode,
                                                       const QString &APrefixeReference) const {
    return FCoordonnees.StrTelephonePortableSelonMode(Coordonnees(AEntreprise), AMode,
                                                      APrefixeReference);
}
