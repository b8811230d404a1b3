#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/OptionsArchivage.h"

using TGenreOptionsArchivage = TGenreEnsemble<TypeOptionsArchivage, TMethodesOptionsArchivage>;

// The automatic archiving of a base: on or off, when, where, how many archives are kept
// and which companion files go with them. Every change is published.
#define TAV_PROPRIETES_Archivage(CHAMP, TABLEAU, X)                                                \
    CHAMP(X, 0, ArchivageActif, TGenreBooleen, , "ARCHIVAGEACTIF")                                 \
    CHAMP(X, 1, OptionsArchivage, TGenreOptionsArchivage, , "OPTIONSARCHIVAGE")                    \
    CHAMP(X, 2, HeureArchivage, TGenreDateTime, , "HEUREARCHIVAGE")                                \
    CHAMP(X, 3, NombreArchivesMax, TGenreInteger, , "NOMBREARCHIVESMAX")                           \
    CHAMP(X, 4, RepertoireArchivage, TGenreString, , "REPERTOIREARCHIVAGE")                        \
    CHAMP(X, 5, DateProchainArchivage, TGenreDateTime, , "DATEPROCHAINARCHIVAGE")                  \
    CHAMP(X, 6, AvecPhoto, TGenreBooleen, , "AVECPHOTO")                                           \
    CHAMP(X, 7, AvecDocJoint, TGenreBooleen, , "AVECDOCJOINT")                                     \
    CHAMP(X, 8, AvecLettreEnvoyee, TGenreBooleen, , "AVECLETTREENVOYEE")
#define TAV_DERIVES_Archivage(DERIVE, X)

#define TAV_METHODES_IParametresArchivage(M) TAV_BLOC_LECTURE(Archivage, M)
TAV_INTERFACE_DECRITE(IParametresArchivage, IInterface, "{EA1FC3DF-591B-4B98-9489-F4BF363C79BB}",
                      TAV_METHODES_IParametresArchivage)
#define TAV_METHODES_IParametresArchivageRW(M) TAV_BLOC_ECRITURE(Archivage, M)
TAV_INTERFACE_DECRITE(IParametresArchivageRW, IParametresArchivage,
                      "{7489CF3F-B15B-4D48-904D-89ED0CB7C292}", TAV_METHODES_IParametresArchivageRW)

class _TParametresArchivage : public TParametresBase, public IParametresArchivageRW {
    TAV_INTERFACES(_TParametresArchivage, TParametresBase, IParametresArchivage,
                   IParametresArchivageRW)
    TAV_CLASSE(_TParametresArchivage, TParametresBase)
    TAV_BLOC_GENERE(Archivage)
};

// What the two archiving blocks of a base share: the defaults and the default folder, a
// sub-folder of the base file's folder or of the folder the base's directory manager
// gives for "ARCHIVAGE".
class TParametresCPArchivage : public _TParametresArchivage {
    TAV_CLASSE(TParametresCPArchivage, _TParametresArchivage)
public:
    // ASousRepertoireSousConfigure: the sub-folder goes under the manager's folder too.
    TParametresCPArchivage(const QString &ASousRepertoireParDefaut,
                           bool ASousRepertoireSousConfigure);

    // Archiving on, daily at 08:00, 15 archives, the default folder, without companion
    // files; the next archive today at the hour, or tomorrow when AAjusterDateProchaine
    // and the hour is past.
    virtual void ValeursParDefaut(TypeParametresArchivage &AParametres, bool AAjusterDateProchaine);
    // The defaults of a new base, without adjustment, written without setters.
    void InitialiserValeursParDefaut();
    TypeParametresArchivage GetParametres();
    QString RepertoireParDefaut();
    // An empty folder, or any with AForcer, becomes the default one, written without setter;
    // then the folder is made with its missing parents. False when it is still missing.
    bool VerifierRepertoire(bool AForcer);

    const QString &SousRepertoireParDefaut() const { return FSousRepertoireParDefaut; }

protected:
    void RemplirValeursParDefaut(TypeParametresArchivage &AParametres, TDateTime AHeure,
                                 bool AAjusterDateProchaine);

private:
    QString FSousRepertoireParDefaut;
    bool FSousRepertoireSousConfigure;
};
