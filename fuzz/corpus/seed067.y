%token '\12x'
